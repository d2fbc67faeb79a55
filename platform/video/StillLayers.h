#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/draw/DrawList.h"

// Tells how many of a frame's bottom batches are as they were in the frame before: the same texture at the same
// revision and the same triangles. Those can be shown from a picture of them made earlier rather than drawn again.
class StillLayers {
 public:
  // Remembers the frame for the next call.
  std::size_t Unchanged(const DrawList& frame);

 private:
  struct Batch {
    std::uint64_t texture = 0;
    int revision = 0;
    std::size_t first = 0;
    std::size_t count = 0;
  };

  std::vector<Batch> batches_;
  std::vector<Vertex> vertices_;
};
