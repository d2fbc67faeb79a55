/*
 * Runs the cycle of bonus icons that ride on balls. AwaitForBonuse waits, picks a chain and has an
 * icon placed on one of its balls. Update keeps the icon on that ball, and once the ball has gone
 * during the ride, Collect uses the booster and starts the cycle again. ActiveBonuse and
 * CurrentBall are what the sequence and the frame update share.
 */
#include "gameplay/bonus/BonuseCenter.h"

#include "engine/core/Random.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/level/LevelDataManager.h"
#include "foundation/text/MultiLanguage.h"
#include "gameplay/bonus/BonuceView.h"
#include "gameplay/chain/MainStart.h"
#include "gameplay/controller/ControlOfPl.h"

namespace {
constexpr int kFirstLevelWithBonuses = 5;
constexpr int kHighestFrequency = 10;
constexpr int kShortestWait = 3;
constexpr int kShortestRide = 30;
constexpr int kShortestChain = 6;
constexpr float kIconFadeAFrame = 0.1f;
}  // namespace

void BonuseCenter::Start() {
  if (InStart && LevelDataManager::Instance().CurrentLevel() >= kFirstLevelWithBonuses) {
    StartSequence("AwaitForBonuse", AwaitForBonuse());
  }
}

void BonuseCenter::Update() {
  TakeUpRequests();
  // Comes before UpdateIcon, which reads CurrentBall as long as ActiveBonuse is set.
  if (ActiveBonuse && !CurrentBall) Collect();
  UpdateIcon();
}

Sequence BonuseCenter::AwaitForBonuse() {
  // Frequency 10 gives rarity 0, a wait of 3 s and a ride of 30 s; Frequency 4 gives rarity 6, a
  // wait of 21 s and a ride of 36 s.
  const int rarity = kHighestFrequency - Frequency;
  while (true) {
    co_await Seconds(static_cast<float>(kShortestWait * (rarity + 1)));
    const Ref<MainStart> chain = Chains()[Random::Range(0, static_cast<int>(Chains().size()))];
    if (chain->Active) {
      TryPlaceIcon(*chain);
      co_await Seconds(static_cast<float>(kShortestRide + rarity));
    }
    // The ride ended with the ball still there: the icon fades out and no booster is used.
    ActiveBonuse = false;
  }
}

void BonuseCenter::TryPlaceIcon(const MainStart& chain) {
  if (stopCreate || chain.Count() < kShortestChain) return;
  CurrentBall = chain.Ball(Random::Range(0, chain.Count()));
  // Returns with ActiveBonuse still false, so no icon shows and this ball's going collects
  // nothing.
  if (CurrentBall->ballType != BallType::NomalBall) return;
  const int bonus = Random::Range(0, kBoosterCount);
  RandomBonuse = static_cast<BoosterType>(bonus);
  // One number picks both booster and picture, so the pictures must lie in the order of
  // BoosterType.
  ObjectBonuse->sprite = SpritesOfBonuse.at(bonus);
  ObjectBonuse->GetObject().SetActive(true);
  ActiveBonuse = true;
}

void BonuseCenter::UpdateIcon() {
  SpriteRenderer& icon = *ObjectBonuse;
  if (ActiveBonuse) {
    icon.color.a = Clamp01(icon.color.a + kIconFadeAFrame);
    icon.sorting.order = CurrentBall->SortingOrder() + 3;  // over its overlays too
    const Object& ball = CurrentBall->GetObject();
    // While the ball's object is switched off the icon is invisible, but the ride goes on.
    icon.GetObject().SetPosition(ball.DrawnToWorld().origin).SetOpacity(ball.IsActive() ? 1 : 0);
  } else if (icon.color.a > 0) {
    icon.color.a = Clamp01(icon.color.a - kIconFadeAFrame);
  } else {
    icon.GetObject().SetActive(false);
  }
}

// The ball under the icon has gone, for whatever reason.
void BonuseCenter::Collect() {
  ActiveBonuse = false;
  AudioManager::Instance()->PlayEffect("get_bonus");
  ControlOfPl::Instance()->UseBooster(RandomBonuse);

  // The text ids from ColorfulBall on must follow the order of BoosterType.
  const int name = static_cast<int>(TextId::ColorfulBall) + static_cast<int>(RandomBonuse);
  Object& label = BonusePack->Copy().SetPosition(ObjectBonuse->GetObject().Position());
  label.Get<BonuceView>().text->SetText(MultiLanguage::GetLanguageStringById(name));
  // Drops what is left of the old ride, so the next icon's wait starts now.
  RestartSequence("AwaitForBonuse", AwaitForBonuse());
}
