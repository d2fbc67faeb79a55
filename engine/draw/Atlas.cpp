/*
 * Parses the art index, tab-separated fields on lines, into sprites found by name. A page line
 * sets the texture and page size for the sprite lines after it, so a sprite line before any page
 * throws. Twins are linked once all lines are read.
 */
#include "engine/draw/Atlas.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace {

constexpr std::string_view kGreySuffix = "~grey";
constexpr std::string_view kHalfSuffix = "~half";

// Hands out the pieces of a text between separators.
class Fields {
 public:
  Fields(std::string_view text, char separator) : rest_(text), separator_(separator) {}

  bool Empty() const { return rest_.empty(); }

  // Takes the next piece and its separator off the front. The last piece has no separator, so the
  // cut is limited to what is left.
  std::string_view Text() {
    const std::string_view field = rest_.substr(0, rest_.find(separator_));
    rest_.remove_prefix(std::min(field.size() + 1, rest_.size()));
    return field;
  }

  // An empty field throws, but characters after a valid number are ignored.
  float Number() {
    const std::string_view field = Text();
    float number = 0;
    if (std::from_chars(field.data(), field.data() + field.size(), number).ec != std::errc()) {
      throw std::runtime_error("the art index has \"" + std::string(field) + "\" where a number belongs");
    }
    return number;
  }

  Vec2 Pair() {
    const float x = Number();
    return {x, Number()};
  }

 private:
  std::string_view rest_;
  char separator_;
};

// The pairs must be read in exactly the index's order, since each read consumes its fields.
void ReadPlacement(Fields& fields, Vec2 pageSize, SpriteData& sprite) {
  const Vec2 pixel = fields.Pair();
  sprite.uv = {pixel / pageSize, (pixel + fields.Pair()) / pageSize};

  const Vec2 size = fields.Pair();
  const Vec2 inkCorner = fields.Pair();
  const Vec2 inkSize = fields.Pair();
  const Vec2 pivot = fields.Pair();
  // The index measures from the top left, y down.
  const auto aroundPivot = [pivot](Vec2 corner, Vec2 extent) {
    // Turns y over: a 100 by 60 sprite with its pivot at (50, 60), the bottom middle, gets the box
    // (-50, 0) to (50, 60).
    const Vec2 min(corner.x - pivot.x, pivot.y - corner.y - extent.y);
    return Rect{min, min + extent};
  };
  sprite.frame = aroundPivot({}, size);
  sprite.ink = aroundPivot(inkCorner, inkSize);

  const Vec2 leftTop = fields.Pair();
  const Vec2 rightBottom = fields.Pair();
  sprite.sliceMin = {leftTop.x, rightBottom.y};
  sprite.sliceMax = {rightBottom.x, leftTop.y};
}

}  // namespace

void Atlas::Load(std::string_view index, std::string_view folder) {
  std::shared_ptr<Texture> page;
  Vec2 pageSize{};
  for (Fields lines(index, '\n'); !lines.Empty();) {
    Fields fields(lines.Text(), '\t');
    const std::string_view kind = fields.Text();
    if (kind == "page") {
      page = std::make_shared<Texture>();
      page->file = std::string(folder) + std::string(fields.Text());
      pageSize = fields.Pair();
      page->opaque = fields.Number() != 0;
    } else if (kind == "sprite" && page) {
      const std::string name(fields.Text());
      // A known name keeps its map node, so pointers to its data stay valid when another index is
      // loaded.
      SpriteData& sprite = sprites_[name];
      sprite.name = name;
      sprite.texture = page;
      ReadPlacement(fields, pageSize, sprite);
    } else {
      throw std::runtime_error("the art index has a stray line \"" + std::string(kind) + "\"");
    }
  }
  // A twin may be listed before its base, hence the separate pass. "ball~grey" is linked to
  // "ball", and a twin without a base throws.
  for (const auto& [name, sprite] : sprites_) {
    if (name.ends_with(kGreySuffix)) sprites_.at(name.substr(0, name.size() - kGreySuffix.size())).grey = &sprite;
    if (name.ends_with(kHalfSuffix)) sprites_.at(name.substr(0, name.size() - kHalfSuffix.size())).half = &sprite;
  }
}

const SpriteData* Atlas::Find(std::string_view name) const {
  const auto found = sprites_.find(name);
  return found == sprites_.end() ? nullptr : &found->second;
}
