#pragma once

#include <glm/vec2.hpp>
#include <vector>

namespace atlas {

// Where rectangles lie on pages.
struct Packing {
  struct Place {
    int page = 0;
    glm::ivec2 corner{};
  };

  std::vector<glm::ivec2> pageSizes;
  std::vector<Place> places;  // in the order of the sizes given
};

// Lays the rectangles without overlap on few, tight pages of at most `maxSide` each way. Throws if one is larger.
Packing Pack(const std::vector<glm::ivec2>& sizes, int maxSide);

}  // namespace atlas
