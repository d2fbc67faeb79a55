/*
 * Turns a held press into an aim and its release into a throw. While Player_off is No,
 * ReadShotInput moves ThrowFinish from Idle to Aiming and on release starts Will, which sends the
 * ball off and reloads. isUserCanThrowBall and an empty MoveBall keep a second shot from starting
 * before the reload. ThrowBallToPoint enters the same sequence without a press.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/draw/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Controls.h"
#include "foundation/AudioManager.h"
#include "foundation/GameManager.h"
#include "foundation/level/LevelDataManager.h"
#include "gameplay/birds/FeatherItem.h"
#include "gameplay/controller/ControlOfPl.h"
#include "gameplay/shot/ThrowBall.h"

namespace {

// A press this near the shooter swaps instead of aiming.
constexpr float kSwapZone = 0.7f;
constexpr float kReloadSeconds = 0.5f;
constexpr float kFireBallExtraSeconds = 1.5f;

constexpr float kLaunchSeconds = 0.3f;
constexpr int kRestAfterLaunchPercent = 70;
constexpr int kLookRightAfterLaunchPercent = 15;
constexpr float kIdleClipSeconds = 2.667f;
constexpr int kMostIdleLoops = 4;

}  // namespace

void ControlOfPl::FixedUpdate() {
  if (Player_off == EndOfPath::No) {
    ReadShotInput();
  } else if (Player_off == EndOfPath::Reached && !LastBall) {
    HandOverToContinue();
  }
}

void ControlOfPl::ReadShotInput() {
  const bool isPressing = Input::PointerPressedThisStep() || Input::PointerHeld();
  if (isUserCanThrowBall && GameManager::Instance()->canCoreGameRespond && isPressing) {
    if (!MayAimAt(Input::PointerPosition())) return;
    if (const std::optional<Vec2> hit = Physics::Raycast(Input::PointerPosition(), ShotInputLayer)) {
      TurnToward(*hit);
      if (ThrowFinish == Shot::Idle) ThrowFinish = Shot::Aiming;
    }
  }

  // Goes on only when an aim has begun and the pointer is up or released in this step; a release
  // without an aim throws nothing.
  if (ThrowFinish != Shot::Aiming || (Input::PointerHeld() && !Input::PointerReleasedThisStep())) return;
  ThrowFinish = Shot::Idle;
  if (!MoveBall || !isUserCanThrowBall) return;
  isUserCanThrowBall = false;
  StartSequence(Will());
}

bool ControlOfPl::MayAimAt(Vec2 screenPoint) const {
  if (glm::distance(Camera::ScreenToWorld(screenPoint), Player->Position()) < kSwapZone) return false;
  if (Controls::IsOverInterface(screenPoint)) return false;
  return LevelDataManager::Instance().totalBirdCount < 1 || !FeatherItem::Instance()->HasAllSaved();
}

void ControlOfPl::TurnToward(Vec2 point) { Player->SetRotation(AngleOf(point - Player->Position())); }

void ControlOfPl::ThrowBallToPoint(Vec2 point) {
  if (!MoveBall) return;
  TurnToward(point);
  StartSequence(Will());
}

// One shot, from the release to the reload.
Sequence ControlOfPl::Will() {
  ThrowFinish = Shot::Reloading;
  SearchAvCollors();
  // Emptying MoveBall makes ThrowBallToPoint return early until another ball is set.
  BallControl& ball = *std::exchange(MoveBall, nullptr);
  PlayLaunchAnimation();

  Object& object = ball.GetObject();
  tween::Stop(object);
  // The zero position is relative to the old parent, so it must be set before the move to the new
  // one, which keeps the world placement.
  object.SetLocalPosition({0, 0}).SetLocalScale(BallControl::kScale);
  object.SetParent(*Scene::Find("Will Create"), Object::Keep::WorldPlacement);
  auto& shot = object.Get<ThrowBall>();
  shot.SetEnabled(true);
  OfPlayer->Play(ThrowOfPlayer);
  AudioManager::Instance()->PlayEffect(ball.ballType == BallType::DestroyBall ? "remove_one" : "throw_ball");

  // A fire ball delays the reload to 1.5 + 0.5 = 2 seconds.
  if (shot.This_fireBall) co_await Seconds(kFireBallExtraSeconds);
  co_await Seconds(kReloadSeconds);
  CreateNewBall();
  ThrowFinish = Shot::Idle;
  isUserCanThrowBall = CanBeWon() && !isWin;
}

void ControlOfPl::PlayLaunchAnimation() {
  Rig& shooter = *skeletonAnimationShooter;
  shooter.SetAnimation(0, "2_launch", false);
  // A draw of 69 rests, 70 to 84 looks right and 85 or more looks left.
  const int draw = Random::Range(0, 100);
  if (draw < kRestAfterLaunchPercent) {
    shooter.AddAnimation(0, "1_nomal", true, kLaunchSeconds);
  } else {
    const bool right = draw < kRestAfterLaunchPercent + kLookRightAfterLaunchPercent;
    shooter.AddAnimation(0, right ? "1_look_right" : "1_look_left", false, kLaunchSeconds);
  }
  RestartSequence("PlayerDoIdleAnimation", PlayerDoIdleAnimation());
}

// Waits one clip first, so that the follow-up queued by PlayLaunchAnimation is not cut off at
// once. Then rests for 1 to 4 clips, about 2.7 to 10.7 seconds, before each glance.
Sequence ControlOfPl::PlayerDoIdleAnimation() {
  while (true) {
    co_await Seconds(kIdleClipSeconds);
    skeletonAnimationShooter->SetAnimation(0, "1_nomal", true);
    co_await Seconds(static_cast<float>(Random::Range(1, kMostIdleLoops + 1)) * kIdleClipSeconds);
    skeletonAnimationShooter->SetAnimation(0, Random::Range(0, 2) == 0 ? "1_look_right" : "1_look_left", false);
  }
}
