#pragma once

#include <vector>

#include "engine/math/Vec.h"

class Font;

// A shaped text, good for any size: lengths are ems, around the centre of its extent, y up.
struct Paragraph {
  struct Glyph {
    const Font* font = nullptr;
    unsigned index = 0;
    Vec2 origin{};
  };

  std::vector<Glyph> glyphs;
  float glyphScale = 1;
  Vec2 extent{};
  int missingGlyphs = 0;
};
