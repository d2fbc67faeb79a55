/*
 * Writes a level's rules as XML: scores, places, one set of elements for each chain, rates, and
 * the scripted balls. Places on the tracks come from the baked layout, while the shooter and the
 * chest are converted from the plan's pixels. Elements that a level does not use are left out
 * instead of being written as 0 or empty.
 */
#include "tools/levels/MapFile.h"

#include <span>

#include "tools/levels/ChainScript.h"
#include "tools/levels/WorldUnits.h"

namespace levels {
namespace {

// The same for both chains; unlike the level's own speed it is not scaled by length.
constexpr double kEntrySpeed = 1.2;
constexpr int kLessonAttempts = 3;
// The order matters: red is the lesson's automatic shot, and blue is the ball that the shooter
// holds after it, for which the openings in Lesson.cpp offer a match.
constexpr int kLessonMagazine[] = {cell::kRed, cell::kBlue, cell::kYellow};
// Added to the level's colour runs at its first, second, ... attempt.
constexpr int kRunsEasing[] = {0, 6, 12, 20, 30};
// Balls show from the fifth point of a path on, and do so under the entrance.
constexpr int kEntrancePoint = 6;
// In world units, to compare with a path's x, which is measured from the middle of the screen.
constexpr double kScreenHalfWidth = kScreenSize.x / 2 / kPixelsPerUnit;

std::string Element(const std::string& name, const std::string& value) {
  return "  <" + name + ">" + value + "</" + name + ">\n";
}

std::string Element(const std::string& name, long value) { return Element(name, std::to_string(value)); }

std::string List(std::span<const int> values) {
  std::string text;
  for (const int value : values) text += (text.empty() ? "" : ",") + std::to_string(value);
  return text;
}

std::string RowForEachLessonAttempt(std::span<const int> row) {
  std::string text;
  // Repeats the same row for each attempt, with # between rows and none after the last. The
  // magazine becomes "0,1,2#", "0,1,2#" and "0,1,2" on three lines.
  for (int attempt = 0; attempt < kLessonAttempts; ++attempt) text += (attempt > 0 ? "#\n    " : "\n    ") + List(row);
  return text + "\n  ";
}

std::string Entrance(const std::string& name, const BezierPath& path) {
  const std::vector<Vec2>& points = path.SetOfPoints;
  // A path that begins beyond the left or right edge needs no entrance, so the element is left
  // out.
  if (std::abs(points.front().x) > kScreenHalfWidth) return "";
  // Takes the direction from the points on either side, 5 and 7. The first at() throws when the
  // path has fewer than 8 points, which also covers the unchecked access below.
  const Vec2 heading = points.at(kEntrancePoint + 1) - points.at(kEntrancePoint - 1);
  const long degrees = std::lround(AngleOf(heading));
  return Element(name, Format(points[kEntrancePoint]) + "," + std::to_string(degrees));
}

// A second chain's entry and speed are scaled by its length, so that both chains reach their holes together.
std::string Chain(const LevelPlan& plan, const LevelLayout& layout, size_t index) {
  const BezierPath& path = layout.paths[index];
  // Exactly 1 for the first chain. A second one of length 80 beside 100 gets 0.8, so an entry of
  // 10 becomes 8 and a speed of 2 becomes 1.6.
  const double scale = path.LengthOfBezier / layout.paths.front().LengthOfBezier;
  const std::string number = std::to_string(index + 1);
  // The ball count is not scaled: both chains have the same number. The first chain's entrance is
  // the one element here without a number.
  return Element("BallCount" + number, plan.balls) + Element("ColorCount" + number, plan.colours) +
         Element("StartBallCount" + number, std::lround(plan.entry * scale)) +
         Element("Speed" + number, Format(plan.speed * scale)) + Element("StartSpeed" + number, Format(kEntrySpeed)) +
         Entrance(index == 0 ? "StartBase" : "StartBase2", path) +
         Element("FinishBase" + number, Format(path.SetOfPoints.back()));
}

std::string Rates(const LevelPlan& plan) {
  std::vector<int> runs;
  // With runs=30 the list is 30,36,42,50,60.
  for (const int easing : kRunsEasing) runs.push_back(plan.runs + easing);
  std::string text = Element("SameColorRate", List(runs));
  // The layers mean nothing without ice, so they are written only along with its rate.
  if (plan.ice > 0) text += Element("IceRate", plan.ice) + Element("IceLayers", plan.layers);
  if (plan.stone > 0) text += Element("StoneRate", plan.stone);
  if (plan.web > 0) text += Element("WebRate", plan.web);
  if (plan.burn > 0) text += Element("BurnRate", plan.burn);
  return text;
}

std::string Script(const LevelPlan& plan) {
  // Runs for every level, and throws when the chain is too short for its extras. Without extras
  // all three lists are empty and nothing is written.
  const ChainScript script = ScriptChain(plan);
  std::string text;
  if (!script.birds.empty()) text += Element("BirdData", List(script.birds));
  if (!script.keysAndLocks.empty()) text += Element("KeyLockData", List(script.keysAndLocks));
  if (!script.cells.empty()) {
    // The chain and the magazine are written together, as the opening shows its lesson only when
    // the shots come in the expected order.
    text += Element("LevelData", RowForEachLessonAttempt(script.cells));
    text += Element("MouthBallData", RowForEachLessonAttempt(kLessonMagazine));
  }
  return text;
}

}  // namespace

std::string MapFile(const LevelPlan& plan, const LevelLayout& layout) {
  std::string text = "<Root>\n" + Element("StarScores", List(plan.stars));
  text += Element("PlayerBase", Format(ToWorld(plan.design.shooter)));
  // Every design has a place for a chest, but only the plan decides whether the level has one.
  if (plan.chest) text += Element("ChestPos", Format(ToWorld(plan.design.chest)));
  // Tells how many numbered sets of chain elements follow.
  text += Element("LineCount", std::ssize(layout.paths));
  for (size_t index = 0; index < layout.paths.size(); ++index) text += Chain(plan, layout, index);
  return text + Rates(plan) + Script(plan) + "</Root>\n";
}

}  // namespace levels
