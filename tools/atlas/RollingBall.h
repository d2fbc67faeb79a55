#pragma once

#include <glm/vec2.hpp>

#include "tools/atlas/Image.h"

namespace atlas {

// A ball drawn in three layers of one size, with the sphere at their centre. The lighting (base and gloss) stands
// still. The skin is the pattern as it is seen at rest; its middle quarter turn is repeated round the ball.
struct RollingBall {
  // The ball after `frame` of the `frames` steps of a quarter turn about the vertical axis, rolling left.
  Image Frame(int frame, int frames) const;

  Image base, skin, gloss;
  glm::vec2 radius;  // in pixels, along each axis
};

}  // namespace atlas
