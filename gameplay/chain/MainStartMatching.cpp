/*
 * Finds and removes matches. FindOfColors gathers the run around one ball, chips ice off its
 * neighbours, and removes the group if it has at least three entries; TryChainReaction then rolls
 * the balls in front back over the hole when both sides have the same colour. Where the parts
 * meet, the search starts again with comboTimes one higher, so a reaction can feed itself. The
 * combo is paid by a match that sets off no further one.
 */
#include "foundation/AudioManager.h"
#include "gameplay/chain/MainStart.h"
#include "gameplay/controller/ControlOfPl.h"
#include "gameplay/effects/ForDestroyBall.h"

namespace {

constexpr std::size_t kSmallestGroup = 3;
// In diameters.
constexpr float kJoinsGroup = 1.1f;
constexpr float kChipsIce = 1.2f;
// A match that leaves the front ball before this point makes the chain hurry.
constexpr int kTooCloseToStart = 20;

}  // namespace

void MainStart::FindOfColors(int ballIndex, int comboTimes) {
  // Normalizing can take balls out of the row, so the ball itself is held and its index looked up
  // again.
  const Ref<BallControl> searched = Ball(ballIndex);
  GlobalNormalizeOfLine();
  ballIndex = IndexOf(*searched);
  if (ballIndex < 0) return;  // pushed into the hole of a level that was given up

  // Gathered before the ice is chipped, so a layer lost now cannot change this match.
  Group group = GatherGroup(ballIndex);
  TryRemoveOneLayerIce(ballIndex, ballIndex + 1);
  TryRemoveOneLayerIce(ballIndex, ballIndex - 1);

  if (group.balls.size() >= kSmallestGroup) {
    const int front = group.front;
    RemoveGroup(std::move(group));
    const bool reacts = TryChainReaction(front, comboTimes);
    // Checked after TryChainReaction, which puts the normal speed back and would otherwise undo
    // the hurry.
    if (Count() >= 1 && Ball(0).c < kTooCloseToStart) {
      isTooCloseToStartSpeedUp = true;
      BaseSpeed = StartSpeed;
    }
    if (!reacts && comboTimes >= 1) controlOfPl->AddCombo(comboTimes);
  }

  if (Count() >= 1) SearchStopFromBack();
  controlOfPl->SearchAvCollors();
}

MainStart::Group MainStart::GatherGroup(int ballIndex) const {
  Group group{{Ball(ballIndex)}};
  const bool isMulticolor = Ball(ballIndex).matchColor == BallControl::kMulticolor;
  // The multicolour ball counts twice and takes both neighbours, whatever they are, each with its own run.
  if (isMulticolor) group.balls.emplace_back(Ball(ballIndex));
  // The multicolour ball's two entries and one neighbour already make three. The group's front
  // stays -1 if the scan forward runs off the row or has no neighbour to start from.
  for (const int direction : {-1, 1}) {
    int from = ballIndex;
    if (isMulticolor) {
      from += direction;
      if (from < 0 || from >= Count()) continue;
      group.balls.emplace_back(Ball(from));
    }
    ExtendGroup(group, from, direction);
  }
  return group;
}

void MainStart::ExtendGroup(Group& group, int from, int direction) const {
  for (int next = from + direction; next >= 0 && next < Count(); next += direction) {
    const int last = next - direction;
    if (!IsTwoBallMatchable(Ball(next), Ball(last)) || GetTwoBallDistance(next, last) >= kJoinsGroup * ballDiameter) {
      if (direction < 0) group.front = next;
      return;
    }
    group.balls.emplace_back(Ball(next));
  }
}

bool MainStart::IsTwoBallMatchable(const BallControl& one, const BallControl& theOther) {
  return one.IsMatchable() && theOther.IsMatchable() && one.matchColor == theOther.matchColor;
}

void MainStart::TryRemoveOneLayerIce(int source, int ballIndex) {
  if (ballIndex < 0 || ballIndex >= Count() || GetTwoBallDistance(source, ballIndex) > kChipsIce * ballDiameter) return;
  BallControl& ball = Ball(ballIndex);
  if (ball.IceLayerCount() < 1) return;
  ball.SetIceLayerCount(ball.IceLayerCount() - 1);
  AudioManager::Instance()->PlayEffect("ice_break");
}

void MainStart::RemoveGroup(Group group) {
  AudioManager::Instance()->PlayEffect("delete_ball");
  const int tint = group.balls.back()->Index();
  for (; !group.balls.empty(); group.balls.pop_back()) {
    BallControl& ball = *group.balls.back();
    // A web takes the hit for its ball, which scores nothing and stays in the chain.
    if (ball.HasWeb()) {
      ball.SetHasWeb(false);
      continue;
    }
    // A key finds its lock from its place in the chain. A burn ball that is matched has left before it explodes.
    if (!ball.HasKey()) RemoveBall(ball);
    ball.DestroyMe();
    RemoveBall(ball);
    CreateDestroyBall(ball);
    // The size shrinks as balls are popped: of five without webs, the first two score
    // Score_MoreThree and the last three Score_OneBall.
    const int score = group.balls.size() > kSmallestGroup ? ControlOfPl::Score_MoreThree : ControlOfPl::Score_OneBall;
    controlOfPl->AddScoreGlobal(score, tint, ball.GetObject().Position());
  }
}

bool MainStart::TryChainReaction(int front, int comboTimes) {
  if (front < 0 || front >= Count() - 1 || !HaveSameColor(front, front + 1)) return false;
  if (EndOfLine || controlOfPl->Player_off != ControlOfPl::EndOfPath::No) return false;
  BaseSpeed = saveBaseSpeed;
  // MeetAtHole makes no search while this index is set, so it is cleared for the reaction to go
  // on.
  throwBallCollitionIndex = -1;
  CloseHole(front, comboTimes + 1);
  return true;
}

void MainStart::CreateDestroyBall(BallControl& forball) const {
  DestroyBall->Copy().Get<ForDestroyBall>().DestroyedObject = forball;
}
