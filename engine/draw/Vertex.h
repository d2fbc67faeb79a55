#pragma once

#include <array>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

// One corner of a textured triangle. Texture coordinates run 0 to 1 from the top left.
struct Vertex {
  Vec2 position{};
  Color32 color;
  Vec2 uv{};
};

// The two triangles of a quad whose corners are upper left, upper right, lower right and lower left.
inline std::array<Vertex, 6> QuadVertices(const std::array<Vec2, 4>& corners, const Rect& uv, Color32 color) {
  const Vertex upperLeft{corners[0], color, uv.min};
  const Vertex lowerRight{corners[2], color, uv.max};
  const Vertex upperRight{corners[1], color, {uv.max.x, uv.min.y}};
  const Vertex lowerLeft{corners[3], color, {uv.min.x, uv.max.y}};
  return {upperLeft, upperRight, lowerRight, lowerRight, lowerLeft, upperLeft};
}
