/*
 * Plays a burst of gems that fly to this object, then credits a star chest's contents.
 * PayOutStarChest stores what is owed and starts the sequence, which launches the gems one by one,
 * waits out the last one and calls Credit. The stored contents double as the flag that
 * AreGemsFlying reads.
 */
#include "ui/rewards/GemEndPos.h"

#include <utility>

#include "engine/animation/Tween.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "foundation/AudioManager.h"
#include "foundation/player/StarChestModel.h"
#include "ui/widgets/GameItems.h"

namespace {

constexpr int kGems = 8;
constexpr int kScatter = 30;
constexpr float kBetweenGems = 0.05f;
constexpr float kGrowSeconds = 0.1333f;
constexpr float kTakeOffDelay = 0.15f;
constexpr float kArrivalScale = 0.7f;
constexpr float kShrinkSeconds = 1.1833f;
constexpr float kFlightSeconds = 1.5167f;
constexpr float kGemLifetime = 1.7f;
constexpr float kEffectLifetime = 2.5f;

}  // namespace

bool GemEndPos::AreGemsFlying() { return Instance() && Instance()->owed_; }

void GemEndPos::PayOutStarChest(const ChestContents& contents) {
  owed_ = contents;
  StartSequence(AddGemsCoroutine());
  // Raised once owed_ is set: StarChestItem redraws on it and asks AreGemsFlying.
  flightStarted->Raise();
}

Sequence GemEndPos::AddGemsCoroutine() {
  for (int i = 0; i < kGems; ++i) {
    LaunchGem();
    co_await Seconds(kBetweenGems);
  }
  co_await Seconds(kGemLifetime);
  Credit();
}

void GemEndPos::LaunchGem() {
  const int dx = Random::Range(-kScatter, kScatter);
  const int dy = Random::Range(-kScatter, kScatter);
  Object& gem = Instantiate("RotateCoin", GetObject());
  gem.SetLocalPosition(pos->LocalPosition() + Vec2(dx, dy)).SetLocalScale(0);
  tween::Scale(gem, 1, kGrowSeconds);
  tween::Scale(gem, kArrivalScale, kShrinkSeconds).SetDelay(kTakeOffDelay);
  // The target is this object's own origin. The flight ends at 0.15 + 1.5167 = 1.6667 s, just
  // before the gem is destroyed at 1.7 s; a longer flight would lose its landing.
  tween::MoveLocal(gem, {}, kFlightSeconds).SetDelay(kTakeOffDelay).SetEase(Ease::InBack).OnComplete(*this, [this] {
    OnGemLanded();
  });
  Destroy(gem, kGemLifetime);
}

void GemEndPos::OnGemLanded() {
  AudioManager::Instance()->PlayEffect("gold_coin_collect");
  Destroy(Instantiate("particle_add_gold_effect", GetObject()), kEffectLifetime);
}

void GemEndPos::Credit() {
  // Emptied first, so a second call credits nothing and AreGemsFlying is already false while the
  // chest is marked opened.
  const auto contents = std::exchange(owed_, std::nullopt);
  if (!contents) return;
  for (const auto& [item, count] : *contents) GameItems::AddItem(item, count);
  StarChestModel::Instance().SetOpened();
}
