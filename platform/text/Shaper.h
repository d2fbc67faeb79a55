#pragma once

#include <map>
#include <string>

#include "engine/ports/TextPort.h"
#include "platform/text/Font.h"
#include "platform/text/Paragraph.h"

struct Typeface;

// Turns text into placed glyphs: shaping, direction, line breaks and the choice of font. Its paragraphs point into it.
class Shaper {
 public:
  Shaper();

  Paragraph Shape(const TextRequest& request);

 private:
  Paragraph ShapeIn(const Typeface& typeface, const TextRequest& request);
  // Adds the line's glyphs from x = 0 on, and returns its width.
  float AddLine(Paragraph& paragraph, const PangoLayoutLine& line, float baseline);

  Owned<PangoContext, g_object_unref> context_;
  std::map<PangoFont*, Font> fonts_;
};
