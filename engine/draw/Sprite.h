#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/Atlas.h"

// A handle on a picture of the atlas, or on one that came at run time. The default one shows nothing.
class Sprite {
 public:
  Sprite() = default;
  // Throws when the art has no sprite of that name.
  Sprite(std::string_view name);
  Sprite(const char* name) : Sprite(std::string_view(name)) {}
  Sprite(const std::string& name) : Sprite(std::string_view(name)) {}
  // A raw picture, a canvas unit a pixel.
  explicit Sprite(Picture picture);

  // NAME-0, NAME-1 and so on, as many as there are. Throws when there is none.
  static std::vector<Sprite> Frames(std::string_view name);

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const Sprite&) const = default;
  const SpriteData& Data() const { return *data_; }
  // In canvas units.
  Vec2 Size() const { return data_ ? data_->frame.Size() : Vec2(); }

 private:
  std::shared_ptr<const SpriteData> data_;  // owning only for a raw picture
};
