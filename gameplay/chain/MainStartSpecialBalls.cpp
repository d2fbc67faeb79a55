/*
 * Takes stones, fires and keys through the chain. Leading stones leave the chain's count and roll
 * on alone. A fire marks its whole reach at once in isBurned, starts the burning ball by ball, and
 * keeps the ball in front of it through burnMoveBackStartIndex. TryStopFrontBalls uses that once
 * nothing is being destroyed, and searches the stop ball again.
 */
#include <algorithm>

#include "engine/animation/Tween.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "foundation/AudioManager.h"
#include "foundation/level/LevelDataManager.h"
#include "gameplay/chain/MainStart.h"

namespace {
// The fire takes this long to each next ball.
constexpr float kFireSpreadSeconds = 0.3f;
constexpr float kFlyingKeyScale = BallControl::kScale * 0.8f;
constexpr float kKeyFlightSeconds = 0.5f;
constexpr float kKeySpin = 720;
}  // namespace

// A stone that leads the chain rolls on alone into the hole.
void MainStart::TryFreeStoneBalls() {
  // Removal brings the next ball to index 0, so a row of leading stones leaves in one call.
  while (Count() > 0 && Ball(0).ballType == BallType::StoneBall) {
    BallControl& stone = Ball(0);
    stone.collider->SetEnabled(false);
    // BallReachedEnd passes over a ball with this flag while the level can be won, so a stone does
    // not cost the level.
    stone.isSetToEndDestroy = true;
    stone.ReleaseBirdAndKey();
    RemoveBall(stone);
    AudioManager::Instance()->PlayEffectSeparate("balls_move");
    // ShowDanger holds the finish point at full progress while this is 1 or more.
    ++stoneToDestoryCount;
    StartSequence(MoveBallToTheEnd(stone));
  }
}

bool MainStart::FireReaches(int ballIndex, int src) const {
  return ballIndex >= 0 && ballIndex < Count() && GetTwoBallDistance(ballIndex, src) < kJoined * ballDiameter;
}

// True only for a fresh mark, which is what lets the fire step on to the second ball.
bool MainStart::MarkBurnedBall(int ballIndex, int src) {
  if (!FireReaches(ballIndex, src) || Ball(ballIndex).isBurned) return false;
  Ball(ballIndex).isBurned = true;
  if (Ball(ballIndex).ballType == BallType::BurnBall) MarkBurnedBalls(ballIndex);
  return true;
}

void MainStart::MarkBurnedBalls(int ballIndex) {
  // Marked before its neighbours, or two touching BurnBalls would call each other without end.
  Ball(ballIndex).isBurned = true;
  for (const int side : {-1, 1}) {
    // A fire at 5 marks 4 and 3, 6 and 7, while they touch. A BurnBall at 3 carries it on to 2 and
    // 1.
    if (MarkBurnedBall(ballIndex + side, ballIndex)) MarkBurnedBall(ballIndex + 2 * side, ballIndex + side);
  }
}

void MainStart::NotifyBurnAtIndex(int ballIndex) {
  if (ballIndex < 0) return;
  MarkBurnedBalls(ballIndex);
  for (const int side : {1, -1}) {
    for (int away = 1; away <= 2 && FireReaches(ballIndex + away * side, ballIndex + (away - 1) * side); ++away) {
      StartSequence(BallControl::TryBurn(Ball(ballIndex + away * side), kFireSpreadSeconds * static_cast<float>(away)));
    }
  }

  // With 3 and 4 burned by a fire at 5 this gives 2, and -1 when everything up to the front burns.
  int unburned = ballIndex - 1;
  while (unburned >= 0 && Ball(unburned).isBurned) --unburned;
  burnMoveBackStartIndex = FollowGap(unburned);
}

// Once the fire is out, a hole between two balls of one colour closes as a chain reaction.
void MainStart::TryStopFrontBalls() {
  if (burnMoveBackStartIndex && std::ranges::none_of(GeneratedBalls, [](auto ball) { return ball->isDestroying; })) {
    // Cleared as it is read, so one fire closes at most one hole.
    const int front = *std::exchange(burnMoveBackStartIndex, nullptr);
    if (front >= 0 && front + 1 < Count() && HaveSameColor(front, front + 1)) CloseHole(front, 1);
  }
  if (Count() >= 1) SearchStopFromBack();
}

void MainStart::NotifyKeyRemoved(const BallControl& ballControl) {
  // Locks that already await a key are passed over, so two keys open two locks.
  int lockIndex = IndexOf(ballControl) - 1;
  while (lockIndex >= 0 && (!Ball(lockIndex).HasLock() || Ball(lockIndex).keyIsComing)) --lockIndex;
  if (lockIndex < 0) return;

  BallControl& lock = Ball(lockIndex);
  lock.keyIsComing = true;
  Object& key = Instantiate("Key", Scene::Root())
                    .SetLocalScale(kFlyingKeyScale * LevelDataManager::Instance().ballScale)
                    .SetPosition(ballControl.GetObject().Position())
                    .SetParent(lock.GetObject(), Object::Keep::WorldPlacement);
  tween::RotateBy(key, kKeySpin, kKeyFlightSeconds);
  // The key hangs under the lock, so {0, 0} stays the lock's centre while the chain moves.
  tween::MoveLocal(key, {0, 0}, kKeyFlightSeconds).OnComplete(lock, [&lock, &key] {
    lock.SetHasLock(false);
    Destroy(key);
  });
}
