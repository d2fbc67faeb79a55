/*
 * Times the game's step alone, without drawing. Crowd replaces two resources of a level to get two
 * ring paths with a fixed number of balls, and compares 120 balls with 1200 to see how the cost
 * grows. BusiestLevelUndrawn plays the campaign's busiest level with ten seeds.
 */
#include <limits>
#include <numeric>
#include <sstream>
#include <stdexcept>

#include "bench/Allocations.h"
#include "bench/Levels.h"
#include "bench/Measure.h"
#include "gameplay/controller/ControlOfPl.h"
#include "tools/playtest/Screens.h"

namespace {

constexpr double kStepMilliseconds = 20;
// A step may thus take 20 / 500 = 0.04 ms at most.
constexpr double kLeastSpeedUp = 500;
// Must be even: each chain gets half, and the halves are checked against the whole.
constexpr int kCrowd = 120;
constexpr int kSteps = 1000;
constexpr int kRounds = 3;

// A ring, gone round until the balls have room and some to spare.
std::string RingPath(int balls, float radius) {
  // The handle length, as a share of the radius, that brings a cubic Bézier curve close to a
  // quarter circle.
  constexpr float kHandle = 0.5523f;
  std::ostringstream xml;
  xml << R"(<Path interval="0.1">)" << radius << ",0";
  Vec2 from(radius, 0);
  // Each turn adds a quarter circle, 1.57 radii long. For 60 balls at radius 3 the path must reach
  // 57, which takes 13 quarters of 4.71.
  for (float length = 0; length < 0.7f * static_cast<float>(balls) + 15; length += 1.57f * radius) {
    // A quarter turn about the centre: (3, 0) leads to (0, 3), and that to (-3, 0).
    const Vec2 to(-from.y, from.x);
    for (const Vec2 point : {from + to * kHandle, to + from * kHandle, to}) xml << ' ' << point.x << ',' << point.y;
    from = to;
  }
  return xml.str() + "</Path>";
}

struct StepCost {
  double milliseconds;
  double allocations;
};

// Of a level in which two chains of so many balls in all roll slowly on.
StepCost MeasureCrowd(int balls) {
  HeadlessGame game({.save = playtest::SaveAtLevel(5)});
  std::ostringstream level;
  level << "<Root><LineCount>2</LineCount><IceRate>10</IceRate><IceLayers>1</IceLayers>";
  for (const char* chain : {"1", "2"}) {
    // Writes one tag that ends in the chain's number, such as <Speed1>0.05</Speed1>.
    const auto add = [&](const char* name, auto value) {
      level << '<' << name << chain << '>' << value << "</" << name << chain << '>';
    };
    add("BallCount", balls / 2);
    add("StartBallCount", balls / 2);
    add("ColorCount", 6);
    add("Speed", 0.05);
    add("StartSpeed", 3);
  }
  // Both names carry the number of the level in the save above, and both texts must be in place
  // before the level is entered.
  game.files.replacedResources["Map/level005.xml"] = level.str() + "</Root>";
  game.files.replacedResources["Content/LevelContent005.xml"] = R"(<LevelContent world="meadow" layout="rings">)" +
                                                                RingPath(balls / 2, 3) + RingPath(balls / 2, 4) +
                                                                "</LevelContent>";
  if (!playtest::EnterLevel(game) || !game.RunUntil([] { return ControlOfPl::Instance()->isUserCanThrowBall; }, 120)) {
    throw std::runtime_error("the crowded level does not start");
  }
  // Until the last balls have come into view.
  game.RunFor(5);

  std::vector<double> steps;
  // Reserved before the count is taken, or the growth of this list would be counted as the game's
  // allocations.
  steps.reserve(kSteps);
  const std::size_t before = AllocationCount();
  while (steps.size() < kSteps) steps.push_back(Milliseconds([&] { game.Step(); }));
  const auto allocations = static_cast<double>(AllocationCount() - before);
  // With another number of balls, the figures would not belong to the crowd that was asked for.
  if (BallsOnPaths() != balls) throw std::runtime_error("the crowd has changed");
  return {Median(steps), allocations};
}

// The best of rounds that take turns. Whatever else runs on the machine only adds time, and it comes and goes.
StepCost Best(const StepCost& one, const StepCost& other) {
  // The time keeps the lowest round but the allocations the highest, as their limit is 0 and one
  // in any round must show.
  return {std::min(one.milliseconds, other.milliseconds), std::max(one.allocations, other.allocations)};
}

void Crowd() {
  StepCost crowd = MeasureCrowd(kCrowd);
  StepCost tenfold = MeasureCrowd(10 * kCrowd);
  for (int round = 1; round < kRounds; ++round) {
    crowd = Best(crowd, MeasureCrowd(kCrowd));
    tenfold = Best(tenfold, MeasureCrowd(10 * kCrowd));
  }
  Record({"a step with 120 balls on two chains / real time", "ms", crowd.milliseconds, kStepMilliseconds,
          kStepMilliseconds / kLeastSpeedUp});
  // Ten times the balls may cost twelve times the time, so growth has to stay close to linear;
  // quadratic growth would cost a hundred times.
  Record(
      {"a step with 1200 balls / with 120", "ms", tenfold.milliseconds, crowd.milliseconds, 12 * crowd.milliseconds});
  Record({"allocations in 1000 steps that make and remove no ball", "",
          std::max(crowd.allocations, tenfold.allocations), 0, 0});
}
FIGURES(Crowd);

void BusiestLevelUndrawn() {
  std::vector<double> steps;
  for (int seed = 1; seed <= 10; ++seed) {
    PlayBusiestLevel(seed, std::numeric_limits<int>::max(),
                     [&](HeadlessGame& game) { steps.push_back(Milliseconds([&] { game.Step(); })); });
  }
  // The mean lets rare slow steps count, which a median would hide.
  const double mean = std::reduce(steps.begin(), steps.end()) / static_cast<double>(steps.size());
  Record({"a step of the busiest level in play / real time", "ms", mean, kStepMilliseconds,
          kStepMilliseconds / kLeastSpeedUp});
}
FIGURES(BusiestLevelUndrawn);

}  // namespace
