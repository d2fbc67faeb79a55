#pragma once

#include <algorithm>
#include <glm/common.hpp>

#include "engine/draw/Screen.h"
#include "engine/math/Color.h"

// The bars beside the screen: the plum of the outlines, deepened, which frames the warm art better than black.
constexpr Color32 kBarColor{0x24, 0x16, 0x1F, 0xFF};

// Where the screen lies in a window of any shape: whole, centred and as large as it fits, on whole pixels.
struct Letterbox {
  explicit Letterbox(glm::ivec2 window) {
    const Vec2 room = Vec2(window) / kScreenSize;
    size = glm::max(glm::ivec2(glm::round(kScreenSize * std::min(room.x, room.y))), 1);
    corner = (window - size) / 2;
  }

  // Pixels a screen unit.
  Vec2 Scale() const { return Vec2(size) / kScreenSize; }
  Vec2 ToScreenPoint(Vec2 windowPoint) const { return (windowPoint - Vec2(corner)) / Scale(); }

  glm::ivec2 corner{};
  glm::ivec2 size{};
};
