#pragma once

#include <filesystem>
#include <glm/vec2.hpp>
#include <string>

#include "tools/atlas/Image.h"
#include "tools/atlas/SpriteSource.h"

namespace atlas {

// Draws sprites with rsvg-convert.
class Rasteriser {
 public:
  // Working files are named `scratch` plus a suffix. If the folder `cache` exists, drawings are kept in it by their
  // sources' content, and any number of builds may share it.
  Rasteriser(std::filesystem::path scratch, std::filesystem::path cache);

  // The sprite's frames side by side at 3 pixels a unit, each an even number of pixels wide and high so that it can
  // be halved. A backdrop comes at 1.5 pixels a unit.
  Image Draw(const SpriteSource& source) const;

 private:
  Image DrawRoll(const SpriteSource& source, glm::ivec2 frameSize) const;
  Image Convert(const std::filesystem::path& svg, glm::ivec2 size, const std::string& style = {}) const;

  std::filesystem::path scratch_, cache_;
};

}  // namespace atlas
