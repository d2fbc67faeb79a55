/*
 * Computes each easing's progress by formula. Times of 1 or more are settled first as exactly 1,
 * so only smaller ones reach the formulas.
 */
#include "engine/animation/Ease.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float kOvershoot = 1.70158f;
constexpr float kOvershootBothEnds = kOvershoot * 1.525f;

// Negative until t reaches overshoot / (overshoot + 1), about 0.63 for kOvershoot, and 1 at t = 1.
float Back(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

// A fall and three ever smaller bounces, all arcs of one parabola.
float Bounce(float t) {
  // Time is stretched to 2.75 units. The centres and tops make neighbouring arcs meet at 1: at x =
  // 2 both 0.25 + 0.75 and 0.0625 + 0.9375 do.
  const auto arc = [x = t * 2.75f](float centre, float top) { return (x - centre) * (x - centre) + top; };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

}  // namespace

float Eased(Ease ease, float t) {
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutSine:
      return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
    case Ease::InBack:
      return Back(t, kOvershoot);
    case Ease::OutBack:
      return 1 - Back(1 - t, kOvershoot);
    case Ease::InOutBack:
      return t < 0.5f ? Back(2 * t, kOvershootBothEnds) / 2 : 1 - Back(2 - 2 * t, kOvershootBothEnds) / 2;
    case Ease::OutBounce:
      return Bounce(t);
    case Ease::Step:
      break;
  }
  // Step stays at 0 here; its jump is the test at the top.
  return 0;
}
