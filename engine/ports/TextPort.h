#pragma once

#include <string_view>
#include <vector>

#include "engine/draw/Texture.h"
#include "engine/math/Rect.h"

enum class TextAlign { Left, Centre, Right };

// A paragraph to lay out. Lengths are canvas units.
struct TextRequest {
  std::string_view text;      // UTF-8
  std::string_view language;  // ISO 639-1; chooses the face and the base direction
  float size = 0;             // the em size
  float wrapWidth = 0;        // 0: one line. Lines break between words only, so a long word may be wider
  TextAlign align = TextAlign::Centre;
  float outline = 0;        // how far the outline reaches beyond the glyphs
  float magnification = 1;  // how much larger than its units the text is shown
};

// A laid-out paragraph around the centre of its extent, y up. A line's height follows the em size and not the
// face's own metrics, with the letters optically centred in it, so that every script sits alike in a box.
struct TextLayout {
  struct Glyph {
    Rect box;
    Rect uv;  // `min` is the top left
  };

  Vec2 extent{};
  const Texture* texture = nullptr;  // white glyphs, their coverage as alpha
  std::vector<Glyph> outlines;
  std::vector<Glyph> fills;
  int missingGlyphs = 0;
};

// Shaping, line breaking and the glyph atlas.
class TextPort {
 public:
  virtual ~TextPort() = default;

  virtual Vec2 Measure(const TextRequest& request) = 0;
  virtual TextLayout Layout(const TextRequest& request) = 0;
  // Changes whenever earlier layouts stop being valid: the atlas was emptied, or the window's density changed.
  virtual int Generation() = 0;
};
