#pragma once

#include <algorithm>

#include "engine/math/Vec.h"

// An axis-aligned box between two corners.
struct Rect {
  Vec2 min{};
  Vec2 max{};

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2.0f; }
  // The part of this box that `share` is of the box from (0, 0) to (1, 1).
  Rect Part(const Rect& share) const { return {min + Size() * share.min, min + Size() * share.max}; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
  void Include(Vec2 p) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
  }
};
