/*
 * Carries out a ball's ways of leaving: plain destruction, the explosion of a burn ball, and
 * burning in a spreading fire. DestroyMe and TryBurn release the bird and key on the way, and the
 * flags cleared there keep a second call from releasing them again. The chain hears of a departure
 * through RemoveBall, at the latest from OnDestroy.
 */
#include <array>

#include "engine/animation/Tween.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "foundation/AudioManager.h"
#include "gameplay/ball/BallControl.h"
#include "gameplay/birds/FeatherItem.h"
#include "gameplay/chain/MainStart.h"
#include "gameplay/controller/ControlOfPl.h"

namespace {

constexpr std::array<Vec2, 4> kBirdDestinations{{{-10, 7}, {-10, -7}, {10, 7}, {10, -7}}};
constexpr float kBirdHoverSeconds = 1.2f;
constexpr float kBirdFlightSeconds = 1.8f;

constexpr float kKeyBallLingers = 0.1f;

constexpr int kExplosionScore = 100;
constexpr int kBurnedScore = 60;
constexpr float kFuseSeconds = 0.5f;
constexpr float kExplosionSeconds = 1;
constexpr float kBurningSeconds = 0.73333335f;
constexpr float kBurningScale = 2;

}  // namespace

void BallControl::TryReleaseKey() {
  if (!hasKey) return;
  // Cleared before the chain is told, so that a further call stops at the test above.
  SetHasKey(false);
  msScript->NotifyKeyRemoved(*this);
}

void BallControl::ReleaseBirdAndKey() {
  if (hasBird) FreeBird();
  TryReleaseKey();
}

void BallControl::FreeBird() {
  SetHasBird(false);
  AudioManager::Instance()->PlayEffect("save_bird");

  const Vec2 position = GetObject().Position();
  const Vec2 destination = kBirdDestinations[Random::Range(0, kBirdDestinations.size())];
  Object& bird = Instantiate("FreeBirdSkeleton", Scene::Root());
  bird.SetPosition(position).SetLocalScale({destination.x < 0 ? -1 : 1, 1});
  tween::Move(bird, destination, kBirdFlightSeconds).SetDelay(kBirdHoverSeconds);
  // The bird hovers for 1.2 s and flies for 1.8 s, so it goes after 3 s. It hangs under the
  // scene's root and not under the ball, which may be gone by then.
  Destroy(bird, kBirdHoverSeconds + kBirdFlightSeconds);

  FeatherItem::Instance()->FlyFeatherFrom(position);
}

void BallControl::DestroyMe() {
  // Must be worked out before the release below, which clears both flags; afterwards the delay
  // would come out as 0.
  const float delay = hasKey && !hasBird ? kKeyBallLingers : 0;
  ReleaseBirdAndKey();
  if (ballType == BallType::BurnBall) return Explode();
  Destroy(GetObject(), delay);
}

void BallControl::Explode() {
  // A second call ends here, so the sound, the chain's notice and the score come once.
  if (std::exchange(hasExploded, true)) return;
  isDestroying = true;
  AudioManager::Instance()->PlayEffect("bomb");
  objExplosion->SetActive(true);
  objBurn->SetActive(false);
  // The index is taken while the ball is still in the chain's list; its removal follows a second
  // later.
  msScript->NotifyBurnAtIndex(msScript->IndexOf(*this));
  Invoke("RemoveFromMainStart", kExplosionSeconds, [this] { RemoveFromMainStart(); });
  msScript->Controller().AddScoreGlobal(kExplosionScore, index, GetObject().Position());
}

void BallControl::RemoveFromMainStart() {
  msScript->RemoveBall(*this);
  Destroy(GetObject());
}

void BallControl::OnDestroy() {
  // A ball destroyed directly has not yet been taken out of the list. One that left through
  // RemoveFromMainStart is reported a second time here, so RemoveBall must accept a ball that it
  // no longer holds.
  if (msScript) msScript->RemoveBall(*this);
}

Sequence BallControl::TryBurn(Ref<BallControl> ball, float time) {
  if (ball->isDestroying || (ball->ballType != BallType::NomalBall && ball->ballType != BallType::BurnBall)) co_return;
  // Kept apart from the ball, which may be gone after any of the waits below.
  const Ref<MainStart> chain = ball->msScript;
  const auto isStillThere = [&] { return ball && chain->IndexOf(*ball) >= 0; };
  // Set before the first wait, so that a second fire reaching the ball returns at the test above.
  ball->isDestroying = true;

  // A burn ball explodes after its own fuse of 0.5 s; the time passed in does not matter to it.
  if (ball->ballType == BallType::BurnBall) {
    co_await Seconds(kFuseSeconds);
    if (isStillThere()) ball->DestroyMe();
    co_return;
  }

  co_await Seconds(time);
  if (isStillThere()) {
    ball->ReleaseBirdAndKey();
    // Its ice and web stay to be seen as it burns.
    ball->sprite->GetObject().SetActive(false);
    Instantiate("BurnToDestory", ball->GetObject()).SetLocalScale(kBurningScale);
    chain->Controller().AddScoreGlobal(kBurnedScore, ball->index, ball->GetObject().Position());
    co_await Seconds(kBurningSeconds);
  }
  if (isStillThere()) {
    // The last birds are handed out when generation ends, perhaps only just now.
    ball->ReleaseBirdAndKey();
    ball->RemoveFromMainStart();
  }
  // Reached even when the ball went during a wait, as the chain still has to settle its front
  // balls.
  chain->TryStopFrontBalls();
}
