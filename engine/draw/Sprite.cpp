/*
 * Makes sprites from atlas entries or raw pictures, both held through one shared pointer.
 */
#include "engine/draw/Sprite.h"

#include <stdexcept>

#include "engine/core/Runtime.h"

// Shares ownership of nothing and merely points at the atlas's entry, so the atlas must outlive
// the sprite.
Sprite::Sprite(std::string_view name) : data_(std::shared_ptr<void>(), CurrentPorts().atlas.Find(name)) {
  if (!data_) throw std::out_of_range("no sprite is named \"" + std::string(name) + "\"");
}

Sprite::Sprite(Picture picture) {
  // The pivot is the picture's centre.
  const Rect frame = Rect::Around({}, Vec2(picture.width, picture.height));
  auto texture = std::make_shared<Texture>();
  texture->picture = std::move(picture);
  data_ = std::make_shared<SpriteData>(
      SpriteData{.texture = std::move(texture), .uv = {{0, 0}, {1, 1}}, .frame = frame, .ink = frame});
}

std::vector<Sprite> Sprite::Frames(std::string_view name) {
  const auto frameName = [name](std::size_t index) { return std::string(name) + "-" + std::to_string(index); };
  // Constructing frame 0 throws if it is missing; after that, the first gap in the numbers ends
  // the list.
  std::vector<Sprite> frames{frameName(0)};
  while (CurrentPorts().atlas.Find(frameName(frames.size())) != nullptr) frames.emplace_back(frameName(frames.size()));
  return frames;
}
