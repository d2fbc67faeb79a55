#pragma once

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float kRadiansPerDegree = 3.14159265358979f / 180.0f;

// Angles are degrees, counter-clockwise from +x.
inline float AngleOf(Vec2 direction) { return std::atan2(direction.y, direction.x) / kRadiansPerDegree; }
inline Vec2 DirectionOf(float degrees) {
  return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}
// The shorter way round from one angle to another, -180 to 180.
inline float TurnBetween(float from, float to) { return std::remainder(to - from, 360.0f); }

// Not clamped: easings overshoot.
template <typename T>
T Lerp(const T& from, const T& to, float fraction) {
  return from + (to - from) * fraction;
}

constexpr float Clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }
