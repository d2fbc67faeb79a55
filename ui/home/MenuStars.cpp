/*
 * Shows earned stars, flies them one after another to the chest and credits one at each landing.
 * FlyStarsOf and FlyFreeStars record what is due and start AddStarCoroutine, which drives ShowStar
 * and FlyToChest; the end of a flight calls OnStarArrived. Credit rests on the saved debt and
 * uncollectedLevel_, not on the star objects, so CreditAllStars can still pay when the menu is
 * destroyed mid-flight.
 */
#include <algorithm>
#include <string>

#include "engine/animation/Tween.h"
#include "engine/core/Templates.h"
#include "engine/services/Prefs.h"
#include "engine/ui/Image.h"
#include "foundation/AudioManager.h"
#include "foundation/Stored.h"
#include "foundation/level/LevelDataManager.h"
#include "foundation/player/StarChestModel.h"
#include "ui/home/Menu.h"

namespace {

// Stars of a level that counts as collected which have not reached the chest. Saved, so that not even a crash loses
// one.
constexpr std::string_view kStarsOwedKey = "star_chest_stars_owed";

constexpr std::array kShowUpScale{0.8f, 1.0f, 0.8f};
constexpr std::array kShowUpRotate{0.0f, 15.0f, 30.0f};
constexpr int kMiddleStar = 1;
constexpr float kPause = 0.1f;
constexpr float kBetweenStars = 1.0f / 6;
constexpr float kShowUpSeconds = 0.3f;
constexpr float kDip = 20;
constexpr float kDipSeconds = 0.1f;
constexpr float kFlightSeconds = 0.3f;
constexpr float kArrivalScale = 0.3f;
constexpr float kFadeSeconds = 0.1f;
// Counted from the start of the flight and longer than it, so the star outlives the tween whose
// end credits it.
constexpr float kStarLifetime = 0.63f;
constexpr float kAfterLastStar = 0.6f;

}  // namespace

bool Menu::IsStarChestFull() { return StarChestModel::Instance().GetStarCount() >= StarChestModel::MAX_STARS; }

void Menu::FlyStarsOf(int level) {
  const int count = std::clamp(LevelDataManager::Instance().GetLevelStarCount(level), 0, kStars);
  uncollectedLevel_ = level;
  // Without stars there is no landing to mark the level as collected, so that happens here. The
  // sequence still runs for its last step.
  if (count == 0) CreditAllStars();
  StartSequence(AddStarCoroutine(count));
}

void Menu::FlyFreeStars() {
  // Saved before the first star appears, so leaving early still pays for them.
  stored::ChangeCount(kStarsOwedKey, kStars);
  StartSequence(AddStarCoroutine(kStars));
}

Sequence Menu::AddStarCoroutine(int count) {
  co_await Seconds(kPause);
  std::array<Ref<Object>, kStars> objStars;
  for (int i = 0; i < count; ++i) {
    objStars[i] = ShowStar(i);
    co_await Seconds(kBetweenStars);
  }
  co_await Seconds(kPause);
  soundIdx = 1;
  for (int i = 0; i < count; ++i) {
    co_await FlyToChest(objStars[i], i);
    co_await Seconds(kBetweenStars);
  }
  // The last star took off 1/6 s ago and flies for 0.3 s, so it is credited before the chest is
  // checked.
  co_await Seconds(kAfterLastStar);
  // A chest that has just been filled keeps the player here to open it.
  if (!IsStarChestFull()) DoNextAction();
}

Object& Menu::ShowStar(int index) {
  Vec2 place = transformstarStayPos[index]->LocalPosition();
  if (index == kMiddleStar) place.x = 0;

  Object& star = Instantiate("StarToChest", GetObject());
  star.SetLocalScale(0).SetLocalPosition(transformStartPos->LocalPosition());
  tween::MoveLocal(star, place, kShowUpSeconds);
  tween::Scale(star, kShowUpScale[index], kShowUpSeconds);
  tween::RotateLocal(star, kShowUpRotate[index], kShowUpSeconds).SetEase(Ease::InOutBack);
  AudioManager::Instance()->PlayEffect("level_star_show");
  return star;
}

Sequence Menu::FlyToChest(Ref<Object> star, int index) {
  // The star joins the end point's parent so that the end point's local position can be its
  // target.
  star->SetParent(*transformStarEndPos->Parent(), Object::Keep::WorldPlacement);
  tween::MoveLocal(*star, star->LocalPosition() - Vec2(0, kDip), kDipSeconds);
  tween::RotateLocal(*star, kShowUpRotate[index] / 2, kDipSeconds).SetEase(Ease::InOutBack);
  // Only the dip is awaited. Stars therefore take off about 0.27 s apart (0.1 + 1/6), each before
  // the previous one has landed.
  co_await Seconds(kDipSeconds);

  tween::Scale(*star, kArrivalScale, kFlightSeconds);
  tween::MoveLocal(*star, transformStarEndPos->LocalPosition(), kFlightSeconds).OnComplete(*this, [this] {
    OnStarArrived();
  });
  tween::Tint(star->Get<Image>(), kWhite.WithAlpha(0), kFadeSeconds).SetDelay(kFlightSeconds - kFadeSeconds);
  Destroy(*star, kStarLifetime);
}

void Menu::OnStarArrived() {
  CreditStars(1);
  AudioManager::Instance()->PlayEffect("star_chest_collect_" + std::to_string(std::min(soundIdx++, kStars)));
}

void Menu::CreditStars(int most) {
  int owed = std::min(stored::Count(kStarsOwedKey), StarChestModel::MAX_STARS);
  // The exchange counts the level once. With 3 stars and no older debt, the first landing finds 3
  // owed, credits 1 and saves 2; the next two find 2 and then 1 in the saved count.
  if (const std::optional<int> level = std::exchange(uncollectedLevel_, std::nullopt)) {
    auto& levels = LevelDataManager::Instance();
    levels.SetStarCollected(*level);
    owed += std::clamp(levels.GetLevelStarCount(*level), 0, kStars);
  }
  if (owed <= 0) return;
  const int credited = std::min(owed, most);
  Prefs::SetInt(kStarsOwedKey, owed - credited);
  for (int i = 0; i < credited; ++i) StarChestModel::Instance().AddOneStar();
}

void Menu::CreditAllStars() { CreditStars(StarChestModel::MAX_STARS); }
