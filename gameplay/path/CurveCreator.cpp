/*
 * Moves balls along the baked points by carrying whole points from the fraction t into the index
 * c. GetNewVector writes the place into the ball and reports the end to the controller; PositionAt
 * only computes.
 */
#include "gameplay/path/CurveCreator.h"

#include <algorithm>

#include "gameplay/chain/MainStart.h"
#include "gameplay/controller/ControlOfPl.h"

namespace {
// Further than any path is long; it keeps a nonsensical speed from overflowing a point index.
constexpr float kLongestStep = 10000;
}  // namespace

Vec2 CurveCreator::GetNewVector(BallControl& ball, float speed, float t, int c, bool for_direction) const {
  float a = std::clamp(speed, -kLongestStep, kLongestStep) + t;
  if (speed == 0) {
    ball.t = a;
    return ball.GetObject().Position();
  }

  if (speed > 0) {
    if (a >= 1) {
      c += static_cast<int>(a);
      a -= std::floor(a);
      // An index past the last point is not stored, so ball.c keeps its old value.
      if (c < PointCount()) ball.c = c;
    }
    ball.t = a;
    if (c > PointCount() - 2 && !for_direction && ball.ItsBall) SendTo->Controller().BallReachedEnd(ball, *SendTo);
    return PositionAt({c, a});
  }

  if (a <= 0) {
    // From c 5, t 0.25 a speed of -0.5 gives a = -0.25, so one point back: c 4, t 0.75.
    const float points = std::floor(-a) + 1;
    c -= static_cast<int>(points);
    a += points;
    if (c <= 0 || !for_direction) ball.c = std::max(c, 0);
  }
  ball.t = a;
  return c <= 0 ? kOffPath : Between(std::min(c, PointCount() - 2), a);
}

Vec2 CurveCreator::PositionAt(PathPlace place, float ahead) const {
  const float fraction = place.t + std::clamp(ahead, -kLongestStep, kLongestStep);
  // Carries only forwards: a fraction below 0 is clamped to the point itself.
  const int whole = fraction >= 1 ? static_cast<int>(fraction) : 0;
  const int point = place.c + whole;
  return point < 0 || point >= PointCount() - 1 ? kOffPath : Between(point, fraction - static_cast<float>(whole));
}

Vec2 CurveCreator::Between(int point, float fraction) const {
  return Lerp(SetOfPoints[point], SetOfPoints[point + 1], Clamp01(fraction));
}
