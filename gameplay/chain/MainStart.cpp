/*
 * Holds the row of balls together with the gap indices that point into it, and supplies path
 * arithmetic for the rest of the class. InsertBall and RemoveBall shift those indices along with
 * the list, so the row must not be changed past them. Start fetches the controller before it
 * launches the preparations, which use it. Update ends a hurry once the front ball has come far
 * enough.
 */
#include "gameplay/chain/MainStart.h"

#include <algorithm>

#include "gameplay/birds/FeatherItem.h"
#include "gameplay/controller/ControlOfPl.h"
#include "gameplay/path/CurveCreator.h"

namespace {
// A chain that was cleared almost to its start hurries until its front ball is past this point.
constexpr int kCaughtUpPoint = 70;
}  // namespace

void MainStart::Start() {
  controlOfPl = GetObject().Get<ControlOfPl>();
  StartSequence(DoStartPrepares());
  Listen(*FeatherItem::actionFinish, [this] { CheckGameWin(); });
}

void MainStart::Update() {
  if (isTooCloseToStartSpeedUp && Count() > 0 && Ball(0).c > kCaughtUpPoint) {
    isTooCloseToStartSpeedUp = false;
    BaseSpeed = saveBaseSpeed;
  }
}

ControlOfPl& MainStart::Controller() const { return *controlOfPl; }

CurveCreator& MainStart::Path() const { return *path; }

int MainStart::IndexOf(const BallControl& ball) const {
  const auto found = std::ranges::find(GeneratedBalls, &ball, &Ref<BallControl>::Get);
  return found == GeneratedBalls.end() ? -1 : static_cast<int>(found - GeneratedBalls.begin());
}

void MainStart::InsertBall(int ballIndex, BallControl& ball) {
  GeneratedBalls.insert(GeneratedBalls.begin() + ballIndex, ball);
  ShiftGaps(ballIndex, 1);
}

void MainStart::RemoveBall(const BallControl& ball) {
  const int ballIndex = IndexOf(ball);
  if (ballIndex < 0) return;
  GeneratedBalls.erase(GeneratedBalls.begin() + ballIndex);
  ShiftGaps(ballIndex, -1);
}

MainStart::FollowedGap MainStart::FollowGap(int ballInFront) {
  std::erase_if(followedGaps, [](const auto& gap) { return gap.expired(); });
  auto gap = std::make_shared<int>(ballInFront);
  followedGaps.push_back(gap);
  return gap;
}

// A gap is named by the ball in front of it: for a gap of 5, inserting at 5 makes it 6, inserting
// at 6 leaves it, and removing ball 5 makes it 4.
void MainStart::ShiftGaps(int changedIndex, int change) {
  if (throwBallCollitionIndex >= changedIndex) throwBallCollitionIndex += change;
  for (const auto& followed : followedGaps) {
    if (const FollowedGap gap = followed.lock(); gap && *gap >= changedIndex) *gap += change;
  }
}

PathPlace MainStart::DiameterBehind(PathPlace place) const {
  const PathPlace behind{place.c - static_cast<int>(ConvertTo.x), place.t - ConvertTo.y / curvePointInterval};
  // One borrowed point is enough, since MeasureBalls keeps the remainder below one spacing. From c
  // 10, t 0.1, a diameter of 3 points and 0.4 leads to c 7, t -0.3, hence c 6, t 0.7.
  return behind.t < 0 ? PathPlace{behind.c - 1, behind.t + 1} : behind;
}

PathPlace MainStart::DiameterAhead(PathPlace place) const {
  const PathPlace ahead{place.c + static_cast<int>(ConvertTo.x), place.t + ConvertTo.y / curvePointInterval};
  return ahead.t > 1 ? PathPlace{ahead.c + 1, ahead.t - 1} : ahead;
}

float MainStart::Gap(int front, int back) const {
  const BallControl& ahead = Ball(front);
  const BallControl& behind = Ball(back);
  return curvePointInterval * (static_cast<float>(ahead.c - behind.c) + (ahead.t - behind.t));
}
