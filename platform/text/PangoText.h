#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "engine/ports/TextPort.h"
#include "platform/text/Paragraph.h"

class GlyphPage;
class Shaper;

// Text in all of the game's scripts, as quads on a page of glyphs that are drawn for the window's density. The font
// files are read on a thread of their own from the moment it is made, and the first request waits for them.
class PangoText : public TextPort {
 public:
  PangoText();
  ~PangoText() override;

  // Waits for the fonts now. Throws when one is not installed.
  void LoadFonts();
  // To be called before each frame is drawn, with the pixels a canvas unit. Layouts of earlier generations are
  // good until then, so a page that fills up in the middle of a frame spoils nothing.
  void BeginFrame(float density);

  Vec2 Measure(const TextRequest& request) override;
  TextLayout Layout(const TextRequest& request) override;
  int Generation() override { return generation_; }

 private:
  // The text, its language, the wrap width in ems, and the alignment.
  using ParagraphKey = std::tuple<std::string, std::string, float, TextAlign>;

  const Paragraph& Shaped(const TextRequest& request);
  std::optional<TextLayout> Place(const Paragraph& paragraph, const TextRequest& request);
  void TurnPage(int side);

  std::unique_ptr<Shaper> shaper_;
  std::map<ParagraphKey, Paragraph> paragraphs_;
  std::unique_ptr<GlyphPage> page_;
  std::vector<std::unique_ptr<GlyphPage>> fullPages_;
  int pageAgeInFrames_ = 0;
  float density_ = 1;
  int generation_ = 0;
};
