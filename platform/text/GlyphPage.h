#pragma once

#include <compare>
#include <map>
#include <optional>

#include "engine/draw/Texture.h"
#include "engine/math/Rect.h"

class Font;

// One texture of glyph pictures, each drawn when first asked for.
class GlyphPage {
 public:
  struct Key {
    const Font* font = nullptr;
    unsigned glyph = 0;
    int pixelsPerEm = 0;
    float outlinePixels = 0;

    auto operator<=>(const Key&) const = default;
  };

  struct Entry {
    Rect box;  // in ems around the glyph's origin, y up; of no size for a blank
    Rect uv;
  };

  explicit GlyphPage(int side);

  const Texture& GetTexture() const { return texture_; }
  int Side() const { return texture_.picture.width; }

  // Null when the page is full.
  const Entry* Find(const Key& key);

 private:
  struct Shelf {
    int top = 0;
    int height = 0;
    int used = 0;
  };

  std::optional<Entry> Add(const Key& key);
  std::optional<Texture::Area> Reserve(glm::ivec2 size);
  void Paint(const Key& key, const Texture::Area& area, glm::ivec2 corner);

  Texture texture_;
  std::map<Key, Entry> entries_;
  std::vector<Shelf> shelves_;
};
