/*
 * Flies a shot across the field and settles what its first touches do. Start waits for a physics
 * step, arms the collider and runs the flight as its own sequence; touches then arrive through
 * OnTriggerEnter, which tells balls standing in a chain from chests. HitBall picks the outcome
 * from the ball that was hit and the shot's flags. Spend and StartInsertion set `once`, which
 * shuts out later touches; a fire ball sets it on neither of its blasts and so goes on flying
 * through the chain.
 */
#include "gameplay/shot/ThrowBall.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "foundation/AudioManager.h"
#include "gameplay/ball/BallNames.h"
#include "gameplay/controller/ControlOfPl.h"
#include "gameplay/path/CurveCreator.h"
#include "gameplay/shot/Insertion.h"

namespace {

constexpr float kFlightClockRate = 2;
// A shot does not slide in this close to the hole.
constexpr int kNoRoomAtEnd = 7;
constexpr float kChestHidesSeconds = 1.5f;

// What every destroying shot does to a ball. The ball is still in its chain as it goes, for the sake of its key.
void Blast(BallControl& ball, int tint) {
  MainStart& chain = *ball.msScript;
  chain.Controller().AddScoreGlobal(ControlOfPl::Score_Bonuse, tint, ball.GetObject().Position());
  ball.DestroyMe();
  chain.RemoveBall(ball);
  chain.CreateDestroyBall(ball);
}

void SettleAfterBlast(MainStart& chain) {
  chain.Controller().SearchAvCollors();
  chain.SearchStopFromBack();
}

// Both sides of the hole have one colour, and a third ball of it is next to one of them.
bool WouldMatchAcross(const MainStart& chain, int front) {
  // The last entry of the row counts neither as the back side nor as the third ball. With Count()
  // at 6, `back` may be 4 at most, and then only a match ahead of `front` can succeed.
  const int back = front + 1;
  if (front < 0 || back >= chain.Count() - 1 || !chain.HaveSameColor(front, back)) return false;
  return (front >= 1 && chain.HaveSameColor(front - 1, front)) ||
         (back < chain.Count() - 2 && chain.HaveSameColor(back, back + 1));
}

}  // namespace

void ThrowBall::Start() { StartSequence(WillActivate()); }

Sequence ThrowBall::WillActivate() {
  co_await NextPhysicsStep();
  ControlOfPl::Instance()->LastBall = this;
  GetObject().Get<SphereCollider>().SetEnabled(true);
  // Started by name, because StartInsertion stops the flight under the same name.
  StartSequence("WillMove", WillMove());
}

Sequence ThrowBall::WillMove() {
  Object& shot = GetObject();
  // Taken once, so that turning the ball later does not bend its path.
  const Vec2 heading = -DirectionOf(shot.Rotation());
  while (true) {
    speedCount += kFlightClockRate * kPhysicsStep;
    // The curve's value is a whole step's distance and is not multiplied by time, so another
    // physics rate would change the speed.
    shot.SetLocalPosition(shot.LocalPosition() + heading * DinamicSpeed.Evaluate(speedCount));
    co_await NextPhysicsStep();
  }
}

void ThrowBall::OnTriggerEnter(Collider& other) {
  // The collider can touch two neighbouring balls in turn; the first touch that uses the shot up
  // claims it.
  if (once || ControlOfPl::Instance()->Player_off != ControlOfPl::EndOfPath::No) return;
  Object& touched = other.GetObject();
  if (auto* const hit = touched.Find<BallControl>()) {
    // Other shots, and balls on their way out, are in no chain.
    if (hit->msScript && hit->msScript->IndexOf(*hit) >= 0) HitBall(*hit);
  } else if (touched.Name() == "Chest") {
    HitChest(touched);
  }
}

void ThrowBall::Spend() {
  once = true;
  Destroy(GetObject());
}

void ThrowBall::HitChest(Object& chest) {
  Spend();
  chest.Get<Animator>().SetTrigger("hide");
  chest.Get<BoxCollider>().SetEnabled(false);
  Destroy(chest, kChestHidesSeconds);
  AudioManager::Instance()->PlayEffect("hit_chest");
  ControlOfPl::Instance()->AddBonusScore(chest.Position());
}

void ThrowBall::HitBall(BallControl& hit) {
  if (hit.ballType == BallType::BurnBall) {
    hit.DestroyMe();
    return Spend();
  }
  if (GetObject().Name() != ball_names::kShot) return;
  if (This_fireBall) {
    Blast(hit, hit.Index());
    return SettleAfterBlast(*hit.msScript);
  }
  // The fire ball has had its turn above, so it also blasts balls with this name, while the other
  // kinds fly on past them.
  if (hit.IsNamed(ball_names::kUnderBridge)) return;
  if (This_destroyBall) return DestroyOne(hit);
  if (This_DestroyColor) return DestroyColorOf(hit);
  // On a path of 100 points a ball at 92 still takes the shot in; from 93 on the shot keeps
  // flying.
  if (hit.c < hit.CcObject().PointCount() - kNoRoomAtEnd) StartInsertion(hit);
}

void ThrowBall::StartInsertion(BallControl& hit) {
  once = true;
  // Otherwise the flight and the insertion would both move the ball.
  StopSequences("WillMove");
  AudioManager::Instance()->PlayEffect("ball_collision_with_line");
  Insertion::Begin(GetObject().Get<BallControl>(), hit);
}

void ThrowBall::DestroyOne(BallControl& hit) {
  Spend();
  AudioManager::Instance()->PlayEffect("bonus_Set_of_destroyBall");
  MainStart& chain = *hit.msScript;
  // Asked for while the ball still has an index. After the blast it is read as the ball in front
  // of the hole, the one behind being next in the row.
  const MainStart::FollowedGap hole = chain.FollowGap(chain.IndexOf(hit));
  Blast(hit, hit.Index());
  SettleAfterBlast(chain);
  if (!chain.EndOfLine && WouldMatchAcross(chain, *hole)) {
    chain.BaseSpeed = chain.saveBaseSpeed;
    chain.CloseHole(*hole, 0);
  }
}

void ThrowBall::DestroyColorOf(BallControl& hit) {
  Spend();
  AudioManager::Instance()->PlayEffect("bonus_Destroy_color");
  MainStart& chain = *hit.msScript;
  std::vector<Ref<BallControl>> sweep;
  // Blasting takes balls out of the row, so they are gathered first and destroyed in a second
  // pass.
  for (const Ref<BallControl> ball : chain.Balls()) {
    if (!ball->IsMatchable() || ball->matchColor != hit.matchColor || !ball->IsNamed(ball_names::kInChain)) continue;
    sweep.push_back(ball);
    ball->TryReleaseKey();
  }
  for (const Ref<BallControl> ball : sweep) Blast(*ball, hit.Index());
  SettleAfterBlast(chain);
}
