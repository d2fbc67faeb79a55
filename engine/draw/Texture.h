#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/draw/Picture.h"

// Describes pixels that triangles can be drawn with. The platform uploads a texture when it first meets its id,
// again when its revision has changed, and may drop its copy whenever the texture has not been drawn lately.
struct Texture {
  struct Area {
    int x = 0, y = 0, width = 0, height = 0;
  };

  std::uint64_t id = NextId();
  std::string file;  // a picture among the resources; when empty, `picture` holds the pixels
  Picture picture;
  int revision = 0;
  std::vector<Area> changes;  // optional: what each of the latest revisions touched, to spare a whole upload
  bool opaque = false;        // a backdrop: needs no blending

  static std::uint64_t NextId() {
    static std::uint64_t last = 0;
    return ++last;
  }
};
