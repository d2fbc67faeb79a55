#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/draw/Texture.h"
#include "engine/math/Rect.h"

// Where one sprite lies. Boxes are in canvas units around the sprite's pivot, y up.
struct SpriteData {
  std::string name;
  std::shared_ptr<const Texture> texture;
  Rect uv;                           // `min` is the top left
  Rect frame;                        // the whole sprite as it was drawn
  Rect ink;                          // the part of it that the texture holds
  Vec2 sliceMin{};                   // nine-slice borders: left and bottom
  Vec2 sliceMax{};                   // right and top
  const SpriteData* grey = nullptr;  // its colourless twin, where the art has one
  const SpriteData* half = nullptr;  // likewise, the twin with half the pixels each way
};

// Every sprite of the game by name, as the art pipeline's index lists them. It outlives the runs that use it.
class Atlas {
 public:
  // Reads an index whose pages lie under `folder` among the resources. Reading the index of another density moves
  // the known sprites to its pages in place. Throws on a malformed line.
  void Load(std::string_view index, std::string_view folder = "art/");

  const SpriteData* Find(std::string_view name) const;

 private:
  std::map<std::string, SpriteData, std::less<>> sprites_;
};
