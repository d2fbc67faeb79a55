#include "scenes/level/scenery/Clearing.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/math/Rect.h"

namespace {

// Between the top bar and the boosters, and inside the thickets and shores that the grounds have painted on them.
constexpr Rect kOpenGround{{-572, -290}, {572, 280}};
constexpr float kCornerRadius = 200;
constexpr float kSpotSpacing = 12;

float DistanceToBorder(Vec2 place) {
  const Vec2 beyond = glm::abs(place - kOpenGround.Centre()) - (kOpenGround.Size() / 2.0f - kCornerRadius);
  return kCornerRadius - glm::length(glm::max(beyond, 0.0f)) - std::min(std::max(beyond.x, beyond.y), 0.0f);
}

}  // namespace

Clearing::Clearing() {
  for (float y = kOpenGround.min.y; y < kOpenGround.max.y; y += kSpotSpacing) {
    for (float x = kOpenGround.min.x; x < kOpenGround.max.x; x += kSpotSpacing) {
      if (const float room = DistanceToBorder({x, y}); room > 0) spots_.push_back({{x, y}, room});
    }
  }
}

void Clearing::Occupy(Vec2 centre, float radius) {
  for (Spot& spot : spots_) spot.room = std::min(spot.room, glm::distance(spot.place, centre) - radius);
  std::erase_if(spots_, [](const Spot& spot) { return spot.room <= 0; });
}
