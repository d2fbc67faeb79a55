#include <algorithm>

#include "gameplay/bonus/BonuseCenter.h"
#include "gameplay/chain/MainStart.h"
#include "gameplay/effects/FinishPoint.h"
#include "gameplay/path/CurveCreator.h"

namespace {

// In diameters.
constexpr float kReached = 1.01f;
constexpr float kEndsPushedRun = 1.1f;

// While no more balls than this are left, the chain notes where it stands for the win bonus.
constexpr int kLastBalls = 9;

// Shares of the path's length.
constexpr float kHoleOpensAt = 0.7f;
constexpr float kDangerAt = 0.9f;

}  // namespace

Sequence MainStart::OnlineSend() {
  while (true) {
    if (!BonuseCenter::IsPaused()) {
      if (BaseSpeed > kSlowestMove) Push();
      if (BaseSpeed < -kSlowestMove && Count() > 0) RollBack();
    }
    if (Count() >= 1 && Count() <= kLastBalls && NumberOfBalls == 0) SaveFirstBall = Ball(0).c;
    if (Count() >= 2) ShowDanger();
    CheckGameWin();
    co_await NextPhysicsStep();
  }
}

void MainStart::Push() {
  // The balls that were being pushed have all gone; nothing would ever reach the stop ball.
  if (mStopIndex >= Count() - 1) SearchStopFromBack();
  OnlyMove(Count() - 1, BaseSpeed, mStopIndex, 0);
  TakeAlongBallsReached();
}

void MainStart::RollBack() {
  OnlyMove(0, BaseSpeed, mStopIndex < 0 ? -1 : mStopIndex + 1, 0);
  TakeAlongBallsReached();

  if (BallControl& last = Ball(Count() - 1); last.c <= 0) {
    last.DestroyMe();
    if (last.ballType != BallType::BurnBall) RemoveBall(last);
  }
  if (Count() > 0) {
    const BallControl& last = Ball(Count() - 1);
    c_distance = curvePointInterval * (static_cast<float>(last.c) + last.t);
  }
}

void MainStart::TakeAlongBallsReached() {
  if (mStopIndex >= 0 && mStopIndex < Count() - 1 && Gap(mStopIndex, mStopIndex + 1) < kReached * ballDiameter) {
    mStopIndex = FindStopIndex(mStopIndex, 1, BaseSpeed, 0);
  }
}

void MainStart::ShowDanger() {
  const float share = static_cast<float>(Ball(0).c) / static_cast<float>(path->PointCount());
  if (share != kDangerAt) LoseGlow->SetActive(share > kDangerAt);
  finishPoint->SetProgress(stoneToDestoryCount >= 1 ? 1 : Clamp01((share - kHoleOpensAt) / (1 - kHoleOpensAt)));
}

int MainStart::FindStopIndex(int fromIndex, float Wdist, float newBaseSpeed, int additional_find) const {
  const int last = Count() - 1;
  const auto touchesNext = [&](int i) { return Gap(i, i + 1) < kJoined * ballDiameter * Wdist; };
  int i = fromIndex;
  if (i < 0) return -1;

  if (newBaseSpeed < 0) {
    // The last ball of the run.
    while (i < last && touchesNext(i)) ++i;
    return i < last ? i : additional_find != 0 ? last : -1;
  }
  if (additional_find != 0) {
    // The first ball of the run.
    if (i > last) return -1;
    while (i >= 1 && touchesNext(i - 1)) --i;
    return i >= 1 ? i : -1;
  }
  // The ball beyond the first gap.
  while (i >= 0 && i < last && touchesNext(i)) --i;
  return i;
}

void MainStart::OnlyMove(int fromIndex, float newBaseSpeed, int stopIndex, int additional_move) {
  // A ball may drop into the hole as it moves, so the count is read anew each time.
  if (newBaseSpeed > 0) {
    for (int i = fromIndex; i >= 0 && i < Count() && i != stopIndex; --i) Ball(i).LocalUpdate(newBaseSpeed);
  } else if (additional_move != 0) {
    // The stop ball is the last to move; one behind the first ball moved stops nothing.
    for (int i = fromIndex; i >= 0; --i) {
      Ball(i).LocalUpdate(newBaseSpeed);
      if (i == stopIndex) break;
    }
  } else {
    for (int i = fromIndex; i >= 0 && i < Count() && i != stopIndex; ++i) Ball(i).LocalUpdate(newBaseSpeed);
  }
}

void MainStart::GlobalNormalizeOfLine() {
  for (int k = 1; k < Count(); ++k) RemoveOverlap(k, Gap(k - 1, k));
}

void MainStart::NormalizeLine(int fromIndex) {
  const int k = fromIndex == 0 ? 1 : fromIndex;
  if (k < 1 || k >= Count()) return;
  // On a bend the straight distance is the shorter one. Balls parked off the path have none worth the name.
  const Vec2 front = Ball(k - 1).GetObject().Position();
  const Vec2 back = Ball(k).GetObject().Position();
  RemoveOverlap(k,
                front == CurveCreator::kOffPath ? Gap(k - 1, k) : std::min(glm::distance(front, back), Gap(k - 1, k)));
}

// Pushes the run in front of a ball forward until it is a diameter clear of it.
void MainStart::RemoveOverlap(int ballIndex, float distance) {
  const float push = (ballDiameter - distance) / curvePointInterval;
  if (push <= kSlowestMove) return;
  int stop = ballIndex - 2;
  while (stop >= 1 && Gap(stop - 1, stop) <= kEndsPushedRun * ballDiameter) --stop;
  OnlyMove(ballIndex - 1, push, stop >= 1 ? stop : -1, 1);
}
