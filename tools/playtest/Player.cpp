/*
 * Plays by tapping, at most once per call of Act. Act waits out the pause set by the last tap,
 * dismisses a lesson if one is shown, and otherwise shoots, either at a random angle or where
 * Marksman finds the best aim. Tap is the one place that sets nextAction_, so whatever is done
 * must go through it to keep the pace.
 */
#include "tools/playtest/Player.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/draw/Camera.h"
#include "gameplay/controller/ControlOfPl.h"
#include "gameplay/shot/ThrowBall.h"
#include "tools/playtest/Marksman.h"
#include "tools/playtest/Screens.h"
#include "ui/level/Guide.h"

namespace playtest {
namespace {

constexpr float kCasualMissDegrees = 3;
constexpr double kCasualPace = 1.3;
constexpr double kTapPause = 0.14;
// After the lesson's own shot.
constexpr double kLessonPause = 1;
// It waits to see what its last shot does, but no longer than this.
constexpr double kLongestWatch = 1.2;
constexpr float kWorthASwap = 15;
constexpr float kAimRadius = 1.2f;

bool IsSettled(const ControlOfPl& controller) {
  const bool isSliding = controller.LastBall && !controller.LastBall->GetObject().Get<BallControl>().Enabled();
  return !isSliding && std::ranges::all_of(controller.SetOfLines,
                                           [](Ref<MainStart> chain) { return chain->throwBallCollitionIndex == -1; });
}

}  // namespace

void Player::Act(HeadlessGame& game) {
  const Ref<ControlOfPl> controller = ControlOfPl::Instance();
  if (!controller || Time::Now() < nextAction_) return;
  if (IsLessonShown()) return Tap(game, Guide::Instance()->transformButtonHide->Position(), kLessonPause);
  if (!IsReady(*controller)) return;

  if (skill_ != Skill::Random) return Shoot(game, *controller);
  // Only the angle of the random point is used. The tap lands at a fixed distance from the
  // shooter, since a tap on the shooter itself is how Shoot swaps.
  const float x = rng_.Between(0, kScreenSize.x);
  const Vec2 direction = Camera::ScreenToWorld({x, rng_.Between(0, kScreenSize.y)}) - controller->Player->Position();
  Tap(game, controller->Player->Position() + DirectionOf(AngleOf(direction)) * kAimRadius, kTapPause);
}

bool Player::IsReady(const ControlOfPl& controller) const {
  if (skill_ == Skill::Idle || !controller.isUserCanThrowBall || !controller.MoveBall || !controller.IsInPlay())
    return false;
  if (!TopPanel().empty()) return false;
  // The random player never waits for the chains. The others do, but the time limit keeps a chain
  // that will not settle from holding them up.
  return skill_ == Skill::Random || IsSettled(controller) || Time::Now() >= lastShot_ + kLongestWatch;
}

void Player::Shoot(HeadlessGame& game, const ControlOfPl& controller) {
  const Marksman marksman(controller);
  const Aim aim = marksman.BestAim(*controller.MoveBall);
  const Vec2 shooter = controller.Player->Position();
  // A swap clears the way for a shot: with hasSwapped_ set, this turns false whatever the other
  // ball is worth, so two balls cannot be swapped back and forth. With an aim worth 10, the other
  // ball needs more than 25.
  hasSwapped_ = !hasSwapped_ && marksman.BestAim(*controller.BackUpBall).worth > aim.worth + kWorthASwap;
  if (hasSwapped_) return Tap(game, shooter, kTapPause);

  const bool isCasual = skill_ == Skill::Casual;
  lastShot_ = Time::Now();
  Tap(game, shooter + DirectionOf(aim.degrees + (isCasual ? Miss() : 0)) * kAimRadius,
      isCasual ? kCasualPace : kTapPause);
}

void Player::Tap(HeadlessGame& game, Vec2 worldPoint, double pauseSeconds) {
  game.Press(Camera::WorldToScreen(worldPoint));
  game.Release(Camera::WorldToScreen(worldPoint));
  nextAction_ = Time::Now() + pauseSeconds;
}

// Normally distributed (Box and Muller).
float Player::Miss() {
  // Taking the draw from 1 keeps a draw of 0 out of the logarithm. About two misses in three stay
  // within 3 degrees.
  const float radius = std::sqrt(-2 * std::log(1 - rng_.Between(0, 1)));
  return kCasualMissDegrees * radius * DirectionOf(rng_.Between(0, 360)).x;
}

}  // namespace playtest
