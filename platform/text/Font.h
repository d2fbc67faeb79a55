#pragma once

#include <cairo.h>
#include <pango/pango.h>

#include <string>

#include "platform/Owned.h"

// One font file's glyphs as outlines.
class Font {
 public:
  explicit Font(PangoFont* font);

  const std::string& Family() const { return family_; }
  // How far, in ems, its strokes are thickened to stand beside the heavy Latin face.
  float ExtraWeight() const { return extraWeight_; }

  // Makes the glyph the current path: `pixelsPerEm` large, its origin at the canvas's.
  void Trace(cairo_t* canvas, unsigned glyph, double pixelsPerEm) const;

 private:
  Owned<PangoFont, g_object_unref> font_;
  std::string family_;
  float extraWeight_ = 0;
  unsigned dottedZero_ = PANGO_GLYPH_EMPTY;
};
