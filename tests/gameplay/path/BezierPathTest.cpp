/*
 * Checks that a chain of cubic curves is baked into evenly spaced points, that baking ends even
 * for absurd input, and that editing a control point carries its neighbours along. Paths are built
 * straight from control points, where every third one is a join and the two between are handles.
 * CalculateLength must run before the baked points or the length are read.
 */
#include "gameplay/path/BezierPath.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <limits>

namespace {

using Points = std::vector<Vec2>;

BezierPath PathOf(Points controlPoints) {
  BezierPath path;
  path.EvoPoint = std::move(controlPoints);
  return path;
}

// Evenly spaced handles make the curve advance evenly, so the expected positions can be worked out
// by hand.
BezierPath Straight(float length) { return PathOf({{0, 0}, {length / 3, 0}, {length * 2 / 3, 0}, {length, 0}}); }

TEST(BezierPath, BakesJustUnderTheIntervalAndOnlyMeasuresForATinyOne) {
  BezierPath path = Straight(1);
  path.CalculateLength(0.25f);
  ASSERT_EQ(path.SetOfPoints.size(), 5u);
  // The step is 98% of the interval: 0.245 for 0.25. Five points reach 0.98, and a sixth at 1.225
  // would pass the end.
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(path.SetOfPoints[i].x, 0.245f * i, 0.001f);
  EXPECT_NEAR(path.LengthOfBezier, 1, 0.001f);

  path.AddToCurve();
  // So small an interval refreshes the length but leaves the baked points and the stored interval
  // as they were.
  path.CalculateLength(0.05f);
  EXPECT_NEAR(path.LengthOfBezier, 2, 0.001f);
  EXPECT_EQ(path.SetOfPoints.size(), 5u);
  EXPECT_EQ(path.interval, 0.25f);
}

TEST(BezierPath, SpacingRunsOnAcrossJoinsAndAlongSegmentsWhoseStepsOvershoot) {
  // The handles around the join at (2, 2) are 1 and 38 long, so the speed along the curve jumps
  // there and a fixed parameter step would overshoot.
  BezierPath path = PathOf({{0, 0}, {1, 0}, {2, 1}, {2, 2}, {2, 40}, {40, 60}, {90, 60}});
  path.CalculateLength(0.1f);
  for (size_t i = 1; i < path.SetOfPoints.size(); ++i) {
    // The tolerance just admits 0.098, the step for an interval of 0.1.
    ASSERT_NEAR(glm::distance(path.SetOfPoints[i - 1], path.SetOfPoints[i]), 0.1f, 0.00201f) << i;
  }
  EXPECT_LT(glm::distance(path.SetOfPoints.back(), path.EvoPoint.back()), 0.1f);
}

TEST(BezierPath, BakingEndsForAnyControlPoints) {
  using Limits = std::numeric_limits<float>;
  for (const float length : {0.f, 1e4f, 1e30f, Limits::infinity(), Limits::quiet_NaN()}) {
    BezierPath path = Straight(length);
    path.CalculateLength(0.1f);
    EXPECT_FALSE(path.SetOfPoints.empty()) << length;
  }
}

TEST(BezierPath, EditingKeepsJoinsSmooth) {
  BezierPath path = Straight(3);
  path.AddToCurve();
  // The new handle at 4 mirrors the one at 2 about the join at 3.
  const Points grown = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {3, 0}, {4, 0}};
  ASSERT_EQ(path.EvoPoint, grown);

  // The point that is lifted by one, and how far each of the seven rises with it.
  const std::pair<int, std::vector<float>> cases[] = {
      {0, {1, 1, 0, 0, 0, 0, 0}}, {1, {0, 1, 0, 0, 0, 0, 0}},  {2, {0, 0, 1, 0, -1, 0, 0}},
      {3, {0, 0, 1, 1, 1, 0, 0}}, {4, {0, 0, -1, 0, 1, 0, 0}}, {5, {0, 0, 0, 0, 0, 1, 0}},
  };
  for (const auto& [index, rises] : cases) {
    BezierPath edited = path;
    // Moving a join carries its handles along, while moving a handle beside an inner join turns
    // the opposite one: raising point 2 lowers point 4.
    edited.SetPoint(index, grown[index] + Vec2(0, 1));
    for (int i = 0; i < 7; ++i) EXPECT_EQ(edited.GetPoint(i), grown[i] + Vec2(0, rises[i])) << index << " " << i;
  }

  path.Delete();
  EXPECT_EQ(path.EvoPoint, Straight(3).EvoPoint);
}

}  // namespace
