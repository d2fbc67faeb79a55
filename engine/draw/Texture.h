#pragma once

#include <cstdint>
#include <string>

#include "engine/draw/Picture.h"

// Describes pixels that triangles can be drawn with. The platform uploads a texture when it first meets its id,
// again when its revision has changed, and may drop its copy whenever the texture has not been drawn lately.
struct Texture {
  std::uint64_t id = NextId();
  std::string file;  // a picture among the resources; when empty, `picture` holds the pixels
  Picture picture;
  int revision = 0;
  bool opaque = false;  // a backdrop: needs no blending

  static std::uint64_t NextId() {
    static std::uint64_t last = 0;
    return ++last;
  }
};
