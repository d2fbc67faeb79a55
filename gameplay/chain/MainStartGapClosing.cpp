#include "foundation/AudioManager.h"
#include "gameplay/bonus/BonuseCenter.h"
#include "gameplay/chain/MainStart.h"

namespace {
constexpr float kMoveBackSpeed = -1.2f;
constexpr float kRecoilSlowsBy = 0.2f;
constexpr float kRecoilDampedByShot = 0.3f;
constexpr float kSettleSeconds = 0.35f;
}  // namespace

Sequence MainStart::CollisionInline(int startIndex, int comboTimes) {
  co_await RollBackToHole(startIndex, comboTimes);
  co_await NextPhysicsStep();
  co_await Recoil();
  co_await Seconds(kSettleSeconds);
  SearchStopFromBack();
  GlobalNormalizeOfLine();
}

Sequence MainStart::RollBackToHole(int startIndex, int comboTimes) {
  const FollowedGap hole = FollowGap(startIndex);
  // The run that rolls back lies between this gap and the hole.
  const FollowedGap runStart = FollowGap(std::max(FindStopIndex(startIndex, 1, 1, 1) - 1, -1));
  const float save_speed = std::exchange(BaseSpeed, 0);
  int SaveCount = Count();
  float Size = 1;  // in diameters: a shot that is sliding in right at the hole needs room of its own

  // It also ends when either side of the hole has gone, or the run has nowhere left to roll.
  while (*hole > *runStart && *hole < Count() - 1 && Ball(*hole).c > 0) {
    if (throwBallCollitionIndex == *hole) Size = 2;
    if (std::exchange(SaveCount, Count()) != Count()) Size = 1;

    const int stopIdx = *runStart < 0 ? -1 : *runStart + 1;
    if (Gap(*hole, *hole + 1) <= kJoined * ballDiameter * Size) {
      MeetAtHole(*hole, stopIdx, save_speed, comboTimes);
      co_return;
    }
    OnlyMove(*hole, kMoveBackSpeed, stopIdx, 1);
    co_await NextPhysicsStep();
  }
}

void MainStart::MeetAtHole(int startIndex, int stopIdx, float save_speed, int comboTimes) {
  const Ref<BallControl> behindHole = Ball(startIndex + 1);
  const float overlap = ballDiameter - Gap(startIndex, startIndex + 1);
  if (overlap > 0) OnlyMove(startIndex, overlap / curvePointInterval, stopIdx, 1);
  // A shot that is sliding in will search for itself.
  if (throwBallCollitionIndex != -1) return;

  for (const int k : {startIndex, startIndex + 1, startIndex - 1}) NormalizeLine(k);
  if (EndOfLine) return;
  BaseSpeed = save_speed;
  FindOfColors(IndexOf(*behindHole), comboTimes);
}

// The front of the chain bounces back from the impact.
Sequence MainStart::Recoil() {
  AudioManager::Instance()->PlayEffect("collision_in_line");
  GlobalNormalizeOfLine();
  mStopIndex = FindStopIndex(0, 1, kMoveBackSpeed, 0);

  float moveBackSpeed = kMoveBackSpeed;
  bool shotWasSlidingIn = throwBallCollitionIndex != -1;
  for (bool done = false; !done;) {
    if (EndOfLine) {
      done = true;
    } else if (throwBallCollitionIndex == -1) {
      done = moveBackSpeed >= 0;
      if (!done) BaseSpeed = std::exchange(moveBackSpeed, moveBackSpeed + kRecoilSlowsBy);
      shotWasSlidingIn = false;
    } else {
      done = shotWasSlidingIn;
      moveBackSpeed *= kRecoilDampedByShot;
    }
    co_await NextPhysicsStep();
  }
  if (!EndOfLine) BaseSpeed = BonuseCenter::Instance()->RestoredSpeed(*this);
}
