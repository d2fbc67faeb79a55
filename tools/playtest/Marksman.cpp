/*
 * Picks a shot in two stages. The constructor predicts where each chain ball will be, then traces
 * lines at the chest, at those balls and all around; BestAim scores the traced lines for one ball.
 * Sightings and chest must be complete before any tracing, since each line is tested against them.
 * Lines keep chain pointers and ball indices, so ask before the chains change.
 */
#include "tools/playtest/Marksman.h"

#include <algorithm>
#include <limits>

#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "gameplay/ball/BallNames.h"
#include "gameplay/controller/ControlOfPl.h"
#include "gameplay/path/CurveCreator.h"

namespace playtest {
namespace {

// What a player learns of the shot: how fast it flies, and how long it takes to leave.
constexpr float kShotSpeed = 0.43f;
constexpr float kStepsToLeave = 1;
constexpr Vec2 kHalfScreen{8.9f, 5};
constexpr float kChestRadius = 0.5f;
constexpr int kThrowAwayDirections = 24;

// All worths share one scale. A chest's flat 90 is less than a match with two balls, 100 + 2 * 8 =
// 116 before distance and hole count.
constexpr float kMatch = 100;
constexpr float kEachBall = 8;
constexpr float kReaction = 70;
constexpr float kRescue = 40;
constexpr float kPair = 30;
constexpr float kIceChip = 35;
constexpr float kChest = 90;
constexpr float kSpoil = -20;
constexpr float kAtHole = 80;
constexpr float kEachUnitAway = -1;

bool Touches(const MainStart& chain, int front) { return chain.Gap(front, front + 1) < 1.1f * chain.ballDiameter; }

bool Holds(const MainStart& chain, int index) { return index >= 0 && index < chain.Count(); }

// How many touching, matchable balls of a colour there are from `from` on in one direction.
int RunLength(const MainStart& chain, int from, int direction, Color color) {
  int length = 0;
  for (int i = from; Holds(chain, i) && chain.Ball(i).IsMatchable() && chain.Ball(i).matchColor == color;
       i += direction) {
    // Gap wants the lower index first, whichever way the run goes.
    if (i != from && !Touches(chain, std::min(i, i - direction))) break;
    ++length;
  }
  return length;
}

}  // namespace

Marksman::Marksman(const ControlOfPl& controller) : shooter_(controller.Player->Position()) {
  for (const Ref<MainStart> chain : controller.SetOfLines) Sight(*chain);
  if (const Object* chest = Scene::Root().FindChild("Chest");
      chest && chest->IsActive() && chest->Get<BoxCollider>().Enabled()) {
    chest_ = chest->Position();
    lines_.push_back(Trace(AngleOf(*chest_ - shooter_)));
  }
  for (const Sighting& ball : sightings_) {
    // Balls off the screen are not aimed at, but still block other lines.
    if (std::abs(ball.position.x) > kHalfScreen.x || std::abs(ball.position.y) > kHalfScreen.y) continue;
    // One aim falls behind the ball's centre and one ahead, to try both sides for the insertion.
    for (const float side : {-0.3f, 0.3f})
      lines_.push_back(Trace(AngleOf(ball.position + ball.forward * side * diameter_ - shooter_)));
  }
  // Every 15 degrees, so that a miss worth 0 can beat harmful shots.
  for (int i = 0; i < kThrowAwayDirections; ++i)
    lines_.push_back(Trace(360.0f * static_cast<float>(i) / kThrowAwayDirections));
}

void Marksman::Sight(const MainStart& chain) {
  diameter_ = chain.ballDiameter;
  for (int i = 0; i < chain.Count(); ++i) {
    const BallControl& ball = chain.Ball(i);
    if (!ball.GetObject().IsActive() || !ball.IsNamed(ball_names::kInChain) || !ball.collider->Enabled()) continue;
    const int stop = chain.MStopIndex();
    // With the stop at 4, forward speed moves the balls from 5 on, and backward speed those up to
    // 4. A negative stop lets all move.
    const bool moves = chain.BaseSpeed > 0 ? i > stop : stop < 0 || i <= stop;
    const float flight = glm::distance(ball.GetObject().Position(), shooter_) -
                         glm::distance(ControlOfPl::Instance()->PivotForNewBalls->Position(), shooter_) - diameter_;
    // A flight of 4.3 units takes 10 steps, and leaving takes 1, so the ball is led by 11 steps of
    // speed. The floor also carries backward moves: -0.3 becomes one point back and 0.7 on.
    const float ahead = ball.t + (moves ? chain.BaseSpeed * (kStepsToLeave + flight / kShotSpeed) : 0);
    const PathPlace place{ball.c + static_cast<int>(std::floor(ahead)), ahead - std::floor(ahead)};
    const Vec2 position = chain.Path().PositionAt(place);
    const Vec2 next = chain.Path().PositionAt(place, 1);
    if (position == CurveCreator::kOffPath || next == CurveCreator::kOffPath) continue;
    sightings_.push_back({&chain, i, position, glm::normalize(next - position)});
  }
}

Marksman::Line Marksman::Trace(float degrees) const {
  const Vec2 direction = DirectionOf(degrees);
  Line line{.degrees = degrees, .distance = std::numeric_limits<float>::max()};
  // Finds where the line enters a circle. A centre 5 along and 0.6 aside with reach 1 is met at 5
  // - 0.8 = 4.2. Only a nearer hit shortens the line, so the order of the tests doesn't matter.
  const auto meets = [&](Vec2 centre, float reach) {
    const float along = glm::dot(centre - shooter_, direction);
    const Vec2 aside = centre - shooter_ - direction * along;
    const float depth = reach * reach - glm::dot(aside, aside);
    if (along <= 0 || depth <= 0 || along - std::sqrt(depth) >= line.distance) return false;
    line.distance = along - std::sqrt(depth);
    return true;
  };

  for (const Sighting& ball : sightings_) {
    if (!meets(ball.position, diameter_)) continue;
    // The side is judged half a step past contact. For a hit on ball 7, in front means between 6
    // and 7, so inFront is 6; otherwise it is 7.
    const bool goesInFront =
        glm::dot(shooter_ + direction * (line.distance + kShotSpeed / 2) - ball.position, ball.forward) > 0;
    line.chain = ball.chain;
    line.hit = ball.index;
    line.inFront = goesInFront ? ball.index - 1 : ball.index;
  }
  if (chest_ && meets(*chest_, kChestRadius)) {
    line.chain = nullptr;
    line.hitsChest = true;
  }
  return line;
}

Aim Marksman::BestAim(const BallControl& ball) const {
  Aim best{0, std::numeric_limits<float>::lowest()};
  for (const Line& line : lines_) {
    if (const float worth = Worth(line, ball); worth > best.worth) best = {line.degrees, worth};
  }
  return best;
}

float Marksman::Worth(const Line& line, const BallControl& ball) {
  if (line.chain == nullptr) return line.hitsChest ? kChest : 0;
  const BallControl& hit = line.chain->Ball(line.hit);
  if (hit.isDestroying) return kSpoil;

  const bool inserts = ball.ballType == BallType::NomalBall || ball.ballType == BallType::Corlorful;
  const float worth =
      inserts && hit.ballType != BallType::BurnBall ? InsertionWorth(line, ball) : kMatch + 2 * kEachBall;
  // Squared, so that it weighs little until late: halfway along the path a useful shot gains 20
  // and a harmful one loses 5.
  const float nearHole = static_cast<float>(hit.c) / static_cast<float>(line.chain->Path().PointCount());
  // Of useful shots the most urgent is best; of harmful ones, the least.
  return worth + (worth > 0 ? kAtHole : kSpoil) * nearHole * nearHole + kEachUnitAway * line.distance;
}

float Marksman::InsertionWorth(const Line& line, const BallControl& ball) {
  const MainStart& chain = *line.chain;
  const int front = line.inFront;
  const int back = front + 1;
  const bool isWedged = Holds(chain, front) && Holds(chain, back) && chain.Gap(front, back) < 2.1f * chain.ballDiameter;
  float worth = 0;
  const auto runFrom = [&](int neighbour, int direction) {
    // The neighbour that wasn't hit counts only if the shot fits tightly between both. This check
    // also keeps the index valid at the chain's ends.
    if (neighbour != line.hit && !isWedged) return 0;
    if (chain.Ball(neighbour).IceLayerCount() > 0) worth += kIceChip;
    const bool isMulticolor = ball.ballType == BallType::Corlorful;
    return RunLength(chain, neighbour, direction, isMulticolor ? chain.Ball(neighbour).matchColor : ball.matchColor);
  };
  // With front 6 and runs of 2 and 1, first is 5, last is 7 and matched is 3. Without runs, last
  // is first - 1 and matched is 0.
  const int first = front - runFrom(front, -1) + 1;
  const int last = back + runFrom(back, 1) - 1;
  const int matched = last - first + 1;
  // The shot itself isn't counted, so two matched balls already make three.
  if (matched < 2) return worth + (matched == 1 ? kPair : kSpoil);

  worth += kMatch + kEachBall * static_cast<float>(matched);
  for (int i = first; i <= last; ++i) worth += chain.Ball(i).HasBird() || chain.Ball(i).HasKey() ? kRescue : 0;
  // Looks at the balls that would meet once the match is gone. Both sides must share a colour: 1
  // and 2 balls earn the full 70, 1 and 1 a third of it.
  if (Holds(chain, first - 1) && Holds(chain, last + 1)) {
    const Color color = chain.Ball(first - 1).matchColor;
    const int ahead = RunLength(chain, first - 1, -1, color);
    const int behind = RunLength(chain, last + 1, 1, color);
    if (ahead > 0 && behind > 0) worth += ahead + behind >= 3 ? kReaction : kReaction / 3;
  }
  return worth;
}

}  // namespace playtest
