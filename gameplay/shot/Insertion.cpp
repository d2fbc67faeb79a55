/*
 * Slides a shot that hit a chain ball into a gap of the chain and then looks for matches. Begin
 * picks the gap and starts Run on the chain; Run spends 15 physics steps pushing the gap open and
 * moving the shot, then calls Join, waits briefly and calls Match. The gap lies behind ball
 * *collisionIndex, which is read afresh at each step because the chain can change meanwhile. If
 * the shot or the chain's last ball goes before Join, Abandon ends it.
 */
#include "gameplay/shot/Insertion.h"

#include "engine/physics/Collider.h"
#include "gameplay/ball/BallNames.h"
#include "gameplay/bonus/BonuseCenter.h"
#include "gameplay/path/CurveCreator.h"
#include "gameplay/shot/ThrowBall.h"

namespace {

constexpr int kSlideSteps = 15;
constexpr float kMatchDelay = 0.05f;
// A move that only puts a ball where its place says.
constexpr float kNudge = 0.001f;
constexpr float kLookAheadPoints = 2;

// Between the centres of two neighbours, in diameters.
constexpr float kTouching = 0.99f;
constexpr float kApart = 1.01f;
constexpr float kRoomForOne = 2.01f;
constexpr float kRoomToSpare = 3;

}  // namespace

void Insertion::Begin(BallControl& shot, BallControl& hit) {
  shot.SetCcObject(hit.CcObject());
  shot.msScript = hit.msScript;
  Insertion insertion(shot, hit);
  hit.msScript->throwBallCollitionIndex = *insertion.collisionIndex;
  hit.msScript->StartSequence(Run(std::move(insertion)));
}

Insertion::Insertion(BallControl& shotBall, BallControl& hit)
    : shot(shotBall),
      mainStart(hit.msScript),
      manner(mainStart->BaseSpeed >= 0 ? MoveForwardGoInLine : MoveBackwardGoInLine),
      from(shotBall.GetObject().Position()),
      sortOrder(hit.SortingOrder()) {
  MainStart& chain = *mainStart;
  const auto distanceFromPoint = [&](int c) { return glm::distance(from, chain.Path().PositionAt({c, hit.t})); };
  const auto diameters = [&](int front) { return chain.Gap(front, front + 1) / chain.ballDiameter; };
  const int i = chain.IndexOf(hit);
  // The shot goes in front when it is nearer to the next baked point than to the one before.
  // Hitting ball 4, it then takes the gap after ball 3 and becomes ball 4; otherwise it becomes
  // ball 5.
  const bool goesInFront = distanceFromPoint(hit.c - 1) > distanceFromPoint(hit.c + 1);

  if (goesInFront && i >= 1 && diameters(i - 1) > kTouching && diameters(i - 1) < kRoomToSpare)
    insertPostion = Room::Ahead;
  if (!goesInFront && i < chain.Count() - 2 && diameters(i) > kApart) insertPostion = Room::Behind;
  collisionIndex = chain.FollowGap(goesInFront ? i - 1 : i);
  moveStopIndex2 = chain.FindStopIndex(insertPostion == Room::Behind ? i - 1 : *collisionIndex, 1, 1, 0);
}

// Takes its state by value so that it lives in the coroutine across the waits; a reference to
// Begin's local would dangle.
Sequence Insertion::Run(Insertion self) {
  for (int step = 1; step <= kSlideSteps && self.CanGoOn();) {
    if (!BonuseCenter::IsPaused()) {
      self.PushGapOpen();
      // Checked again because the push may have changed the chain. The step counts only here, so a
      // pause does not shorten the slide.
      if (self.CanGoOn()) self.SlideToward(self.Target(), static_cast<float>(step++) / kSlideSteps);
    }
    co_await NextPhysicsStep();
  }
  while (BonuseCenter::IsPaused() && self.CanGoOn()) co_await NextPhysicsStep();
  if (!self.CanGoOn()) {
    self.Abandon();
    co_return;
  }

  self.Join();
  co_await Seconds(kMatchDelay);
  self.Match();
  co_await Seconds(self.manner.afterglow);
  if (self.shot) Destroy(self.shot->GetObject().Get<ThrowBall>());
}

bool Insertion::CanGoOn() const { return shot && mainStart->Count() > 0; }

// There is nothing left to join.
void Insertion::Abandon() {
  mainStart->throwBallCollitionIndex = -1;
  if (!shot) return;
  mainStart->CreateDestroyBall(*shot);
  Destroy(shot->GetObject());
}

float Insertion::PushStep() const {
  // Converts world units into baked points: a diameter of 0.5, a divisor of 10 and an interval of
  // 0.1 give 0.05 / 0.1 = 0.5 points a step.
  return mainStart->ballDiameter / manner.pushDivisor / mainStart->curvePointInterval;
}

void Insertion::PushGapOpen() {
  MainStart& chain = *mainStart;
  const int ci = *collisionIndex;
  if (ci < 0) return;
  const float speed = manner.forward ? chain.BaseSpeed : -chain.BaseSpeed;
  const auto stopFrom = [&](int ball, float reach) { return chain.FindStopIndex(ball, reach, speed, 0); };

  if (insertPostion != Room::Ahead) {
    moveStopIndex2 = stopFrom(moveStopIndex2, 1);
  } else if (ci < chain.Count() - 1 && chain.Gap(ci, ci + 1) < kRoomForOne * chain.ballDiameter) {
    moveStopIndex2 = stopFrom(ci, 2);
    if (moveStopIndex2 == -1) moveStopIndex2 = stopFrom(ci - 1, 1);
  } else {
    moveStopIndex2 = stopFrom(manner.forward ? ci : ci - 1, 1);
  }
  chain.OnlyMove(ci, PushStep(), moveStopIndex2, 0);
}

bool Insertion::GoesBehindBall() const {
  // An empty chain must be ruled out first, as CanGoOn does: with a count of 0, index -1 would
  // pass as the last ball and Target would ask for it.
  return *collisionIndex >= mainStart->Count() - 1 || (insertPostion == Room::Behind && *collisionIndex >= 0);
}

PathPlace Insertion::Target() const {
  const MainStart& chain = *mainStart;
  if (GoesBehindBall()) return chain.DiameterBehind(chain.Ball(*collisionIndex).Place());
  const BallControl& behind = chain.Ball(*collisionIndex + 1);
  return chain.DiameterAhead({behind.c, behind.t + chain.BaseSpeed});
}

void Insertion::SlideToward(PathPlace target, float fraction) {
  BallControl& timeBall = *mainStart->ballControlInLine;
  const Object& marker = timeBall.GetObject();
  timeBall.SetPlace(target);
  timeBall.LocalUpdate(kNudge);
  if (marker.Position() == CurveCreator::kOffPath) return;
  // Starts from the point of impact each time, so fraction 1 lands on the target even if that has
  // moved.
  shot->GetObject().SetLocalPosition(Lerp(from, marker.Position(), fraction));
  timeBall.LocalUpdate(kLookAheadPoints);
  if (marker.Position() != CurveCreator::kOffPath) shot->Face(marker.Position());
}

void Insertion::Join() {
  MainStart& chain = *mainStart;
  const int ci = *collisionIndex;
  const bool hasRoomBehind = insertPostion == Room::Behind && ci >= 0;
  if (hasRoomBehind) {
    shot->SetPlace(chain.DiameterBehind({chain.Ball(ci).c, chain.Ball(ci).t - chain.BaseSpeed}));
  } else {
    shot->SetPlace(Target());
  }

  shot->GetObject().SetName(ball_names::kInChain);
  shot->collider->isSensor = false;
  shot->SetEnabled(true);
  shot->ChangesortingOrder(sortOrder + 1);
  chain.InsertBall(ci + 1, *shot);
  // The count includes the new ball: if ci was 9 of 10 balls, it is now 11, and 9 >= 11 - 2 still
  // means that ci was last.
  shot->LocalUpdate(hasRoomBehind || ci >= chain.Count() - 2 ? -PushStep() : PushStep());
}

void Insertion::Match() {
  MainStart& chain = *mainStart;
  const int ci = *collisionIndex;
  if (shot && chain.IndexOf(*shot) >= 0) chain.FindOfColors(chain.IndexOf(*shot), 0);
  // The match may have removed the shot, so it is looked up again.
  if (shot && chain.IndexOf(*shot) >= 0) shot->LocalUpdate(kNudge);
  manner.forward ? chain.SearchStopFromBack() : chain.SearchStopFromFront();
  chain.NormalizeLine(ci);
  chain.NormalizeLine(ci + 1);
  chain.throwBallCollitionIndex = -1;
}
