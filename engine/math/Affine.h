#pragma once

#include "engine/math/Vec.h"

// A 2D placement: where a local frame's axes and origin lie in the frame around it.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0, 0};

  static Affine From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 x = degrees == 0 ? Vec2(1, 0) : DirectionOf(degrees);
    return {x * scale.x, Vec2(-x.y, x.x) * scale.y, position};
  }

  Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  Vec2 Point(Vec2 p) const { return origin + Direction(p); }
  Vec2 Scale() const { return {glm::length(xAxis), glm::length(yAxis)}; }
  float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

  // A frame scaled to nothing maps every point to its origin.
  Vec2 InversePoint(Vec2 p) const {
    const float determinant = Determinant();
    if (determinant == 0) return {0, 0};
    const Vec2 d = p - origin;
    return Vec2(d.x * yAxis.y - d.y * yAxis.x, d.y * xAxis.x - d.x * xAxis.y) / determinant;
  }

  Affine operator*(const Affine& inner) const {
    return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
  }
};
