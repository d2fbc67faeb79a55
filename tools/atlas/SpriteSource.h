#pragma once

#include <array>
#include <filesystem>
#include <glm/vec2.hpp>
#include <set>

namespace atlas {

// What the root element of a sprite's SVG says about it. Lengths are canvas units, and are those of one frame.
struct SpriteSource {
  enum class Kind { Single, Strip, Roll, Backdrop };

  // Throws, naming the file, when the attributes make no sense.
  static SpriteSource Read(const std::filesystem::path& file);

  std::filesystem::path file;
  Kind kind = Kind::Single;
  int frames = 1;
  glm::vec2 size{};
  glm::vec2 pivot{};
  std::array<float, 4> slice{};  // left, top, right, bottom
  bool trimmed = true;
  bool greyTwin = false;
  bool halfTwin = false;
  float rollRadius = 0;
};

// The SVG files that this one refers to, directly or through others.
std::set<std::filesystem::path> LibrariesOf(const std::filesystem::path& svg);

}  // namespace atlas
