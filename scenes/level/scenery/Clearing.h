#pragma once

#include <vector>

#include "engine/math/Vec.h"

// The open ground of a level, in canvas units: a grid of spots, each knowing how far it is from the nearest thing.
// At first that is the ground's painted border or the display.
class Clearing {
 public:
  struct Spot {
    Vec2 place{};
    float room = 0;
  };

  Clearing();

  void Occupy(Vec2 centre, float radius);

  // Only those that still have room.
  const std::vector<Spot>& Spots() const { return spots_; }

 private:
  std::vector<Spot> spots_;
};
