#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec.h"

// One corner of a textured triangle. Texture coordinates run 0 to 1 from the top left.
struct Vertex {
  Vec2 position{};
  Color32 color;
  Vec2 uv{};
};
