/*
 * Marks balls by name or drawing order while they touch a zone and restores them on exit.
 * OnTriggerStay can run again for the same ball, so each change first tests the state that it
 * replaces. With a path set it treats chain balls by their path; otherwise it hides shots and
 * chain balls alike.
 */
#include "gameplay/path/HideCollision.h"

#include "engine/physics/Collider.h"
#include "gameplay/ball/BallControl.h"
#include "gameplay/ball/BallNames.h"
#include "gameplay/path/CurveCreator.h"

using namespace ball_names;

void HideCollision::OnTriggerStay(Collider& other) {
  auto* const ball = other.GetObject().Find<BallControl>();
  if (ball == nullptr) return;
  if (IsBridge()) return Bridge(*ball);
  Hide(*ball);
  if (DestroyThen_In) Destroy(other.GetObject());
}

void HideCollision::Hide(BallControl& ball) const {
  if (!ball.ItsBall) return;
  // A shot's BallControl stays disabled until it joins a chain, which tells the two cases apart.
  if (ball.IsNamed(kShot) && !ball.Enabled()) ball.GetObject().SetName(kShotOverTunnel);
  if (ball.IsNamed(kInChain) && ball.Enabled()) ball.GetObject().SetName(kInTunnel);
}

void HideCollision::Bridge(BallControl& ball) const {
  if (!ball.ItsBall || !ball.IsNamed(kInChain)) return;
  if (UnderLine == ball.CcObject()) {
    ball.GetObject().SetName(kUnderBridge);
  } else if (AboveLine == ball.CcObject() && ball.SortingOrder() < kBridgeLift) {
    // An order of 5 becomes 305 once; the test against 300 stops a second lift.
    ball.ChangesortingOrder(ball.SortingOrder() + kBridgeLift);
  }
}

void HideCollision::OnTriggerExit(Collider& other) {
  auto* const ball = other.GetObject().Find<BallControl>();
  if (ball == nullptr) return;
  if (IsBridge()) {
    if (ball->IsNamed(kUnderBridge)) ball->GetObject().SetName(kInChain);
    if (ball->IsNamed(kInChain) && ball->SortingOrder() > kBridgeLift) {
      ball->ChangesortingOrder(ball->SortingOrder() - kBridgeLift);
    }
  } else if (ball->ItsBall) {
    if (ball->IsNamed(kShotOverTunnel)) ball->GetObject().SetName(kShot);
    if (ball->IsNamed(kInTunnel)) ball->GetObject().SetName(kInChain);
  }
}
