#pragma once

#include <glm/vec2.hpp>

#include "tools/atlas/Image.h"

namespace atlas {

// A ball drawn in three layers of one size, with the sphere at their centre. The lighting (base and gloss) stands
// still. The skin is the near half's pattern as it is seen at rest; the far half carries it too.
struct RollingBall {
  // The ball after `frame` of the `frames` steps of a whole turn about the vertical axis, its near side moving right.
  Image Frame(int frame, int frames) const;

  Image base, skin, gloss;
  glm::vec2 radius;  // in pixels, along each axis
};

}  // namespace atlas
