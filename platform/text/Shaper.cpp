/*
 * Shapes text with Pango at one fixed size and turns the result into a Paragraph in ems. Shape
 * picks a typeface by language; ShapeIn lays the text out with the attributes from AttributesFor
 * and collects the glyphs line by line through AddLine. The glyphs point to Font objects in
 * fonts_, so paragraphs must not outlive the Shaper. The calls share one Pango context, and each
 * sets its language and direction anew.
 */
#include "platform/text/Shaper.h"

#include <algorithm>
#include <span>

#include "platform/text/Fonts.h"
#include "platform/text/Typeface.h"

namespace {

// Everything is shaped at one size, large enough for Pango's whole numbers to lose nothing.
constexpr float kPangoUnitsPerEm = 64 * PANGO_SCALE;
constexpr float kLineHeight = 1.15f;
constexpr float kLatinLetterSpacing = 0.02f;

using Attributes = Owned<PangoAttrList, pango_attr_list_unref>;

// Besides letters this takes in figures, spaces and common punctuation, as they too lie below
// U+0250.
bool IsLatin(gunichar character) {
  constexpr gunichar kEndOfLatin = 0x250;
  return character < kEndOfLatin;
}
bool IsHangul(gunichar character) { return g_unichar_get_script(character) == G_UNICODE_SCRIPT_HANGUL; }
bool IsArabic(gunichar character) { return g_unichar_get_script(character) == G_UNICODE_SCRIPT_ARABIC; }

bool HasAny(const char* text, bool (*test)(gunichar)) {
  for (const char* at = text; *at; at = g_utf8_next_char(at)) {
    if (test(g_utf8_get_char(at))) return true;
  }
  return false;
}

// Gives each run of characters that pass the test an attribute of its own.
template <typename MakeAttribute>
void MarkRuns(PangoAttrList* list, const char* text, bool (*test)(gunichar), MakeAttribute make) {
  // A character that fails the test is stepped over; one that passes starts a run up to the next
  // that fails. Pango counts in bytes, not characters: in "é가나" the Hangul run goes from 2 to 8.
  // The list takes over each attribute.
  for (const char* at = text; *at;) {
    const char* start = at;
    while (*at && test(g_utf8_get_char(at))) at = g_utf8_next_char(at);
    if (at == start) {
      at = g_utf8_next_char(at);
      continue;
    }
    PangoAttribute* attribute = make();
    attribute->start_index = start - text;
    attribute->end_index = at - text;
    pango_attr_list_insert(list, attribute);
  }
}

Attributes AttributesFor(const char* text, const Typeface& typeface) {
  Attributes list(pango_attr_list_new());
  pango_attr_list_insert(list.get(), pango_attr_family_new(typeface.families));
  pango_attr_list_insert(list.get(), pango_attr_weight_new(PANGO_WEIGHT_BOLD));
  // An absolute size leaves the screen's resolution out, so that an em is exactly this many units.
  pango_attr_list_insert(list.get(), pango_attr_size_new_absolute(static_cast<int>(kPangoUnitsPerEm)));
  // Dosis is set too tight for an outline; scripts that join their letters must not be spaced.
  if (std::string_view(typeface.families).starts_with(kDosis)) {
    MarkRuns(list.get(), text, IsLatin,
             [] { return pango_attr_letter_spacing_new(static_cast<int>(kLatinLetterSpacing * kPangoUnitsPerEm)); });
  }
  // Korean has spaces between its words, and reads badly when broken inside one.
  MarkRuns(list.get(), text, IsHangul, [] { return pango_attr_allow_breaks_new(false); });
  return list;
}

// The part of a line's spare width that lies to its left.
float ShareOfSlack(TextAlign align) { return align == TextAlign::Left ? 0 : align == TextAlign::Centre ? 0.5f : 1; }

}  // namespace

// Waits for the font files, and throws if one is not installed.
Shaper::Shaper() : context_(CreateFontContext()) {}

Paragraph Shaper::Shape(const TextRequest& request) {
  const Typeface& typeface = TypefaceFor(request.language);
  Paragraph paragraph = ShapeIn(typeface, request);
  const auto uses = [&](std::string_view family) {
    return std::ranges::any_of(paragraph.glyphs, [&](const auto& glyph) { return glyph.font->Family() == family; });
  };
  // If Dosis leads the list and a glyph still came out in Comfortaa, the whole text is shaped
  // again in the wide typeface, so that one text does not mix the two.
  const bool fellBackToWideFace = std::string_view(typeface.families).starts_with(kDosis) && uses(kComfortaa);
  return fellBackToWideFace ? ShapeIn(WideTypeface(), request) : paragraph;
}

Paragraph Shaper::ShapeIn(const Typeface& typeface, const TextRequest& request) {
  const std::string raw(request.text);
  // Broken bytes become replacement characters, as the walks over the text and Pango need valid
  // UTF-8. A null byte inside the text ends it here.
  const Owned<char, g_free> text(g_utf8_make_valid(raw.c_str(), -1));
  pango_context_set_language(context_.get(), pango_language_from_string(std::string(request.language).c_str()));
  // Bare figures such as "+5" or "3 / 5" keep their order in every language.
  pango_context_set_base_dir(context_.get(), HasAny(text.get(), IsArabic) ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR);

  const Owned<PangoLayout, g_object_unref> layout(pango_layout_new(context_.get()));
  // Pango would otherwise choose the direction from the text's own letters and pass over the base
  // direction set above.
  pango_layout_set_auto_dir(layout.get(), false);
  pango_layout_set_text(layout.get(), text.get(), -1);
  pango_layout_set_attributes(layout.get(), AttributesFor(text.get(), typeface).get());
  if (request.wrapWidth > 0) {
    constexpr float kWidestEms = 10'000;
    // The glyphs are scaled after shaping, so the width is divided by the scale: 300 at size 30
    // and a scale of 0.8 is 12.5 ems. The cap keeps the product within an int, at 10,000 times
    // 65,536, and also catches the infinity that a size of zero gives.
    const float ems = std::min(request.wrapWidth / request.size / typeface.scale, kWidestEms);
    pango_layout_set_width(layout.get(), static_cast<int>(ems * kPangoUnitsPerEm));
  }

  Paragraph paragraph{.glyphScale = typeface.scale};
  const int lineCount = pango_layout_get_line_count(layout.get());
  // The first line counts with its full height and each further one with the pitch: three lines at
  // a pitch of 1.2 make 1.15 + 2.4 = 3.55.
  paragraph.extent.y = kLineHeight + static_cast<float>(lineCount - 1) * typeface.linePitch;
  const float share = ShareOfSlack(request.align);
  // Centres the baselines on zero before the drop: those three lines get 1.2, 0 and -1.2, each
  // less baselineDrop.
  float baseline = (paragraph.extent.y - kLineHeight) / 2 - typeface.baselineDrop;
  for (int line = 0; line < lineCount; ++line, baseline -= typeface.linePitch) {
    // AddLine appends to one list, so this marks where the line's own glyphs begin.
    const std::size_t first = paragraph.glyphs.size();
    const float width = AddLine(paragraph, *pango_layout_get_line_readonly(layout.get(), line), baseline);
    for (Paragraph::Glyph& glyph : std::span(paragraph.glyphs).subspan(first)) glyph.origin.x -= width * share;
    paragraph.extent.x = std::max(paragraph.extent.x, width);
  }
  for (Paragraph::Glyph& glyph : paragraph.glyphs) glyph.origin.x += paragraph.extent.x * (share - 0.5f);
  return paragraph;
}

// Goes through the runs from left to right and returns the line's width in ems. The pen stays in
// Pango's whole units, so that no rounding adds up along the line.
float Shaper::AddLine(Paragraph& paragraph, const PangoLayoutLine& line, float baseline) {
  const float emsPerUnit = paragraph.glyphScale / kPangoUnitsPerEm;
  int pen = 0;
  for (const GSList* link = line.runs; link; link = link->next) {
    const auto& run = *static_cast<const PangoGlyphItem*>(link->data);
    PangoFont* font = run.item->analysis.font;
    for (const PangoGlyphInfo& glyph : std::span(run.glyphs->glyphs, run.glyphs->num_glyphs)) {
      // A character that no font has is counted and not drawn, yet its width still moves the pen.
      if (glyph.glyph & PANGO_GLYPH_UNKNOWN_FLAG) {
        ++paragraph.missingGlyphs;
      } else if (glyph.glyph != PANGO_GLYPH_EMPTY) {
        // Pango's vertical offsets point down, the paragraph's up.
        const Vec2 offset(pen + glyph.geometry.x_offset, -glyph.geometry.y_offset);
        // Glyphs of one font share one Font, whose address is part of GlyphPage's key. It holds a
        // reference to the PangoFont, so the address used as the key here is not taken by another
        // font.
        paragraph.glyphs.push_back(
            {&fonts_.try_emplace(font, font).first->second, glyph.glyph, offset * emsPerUnit + Vec2(0, baseline)});
      }
      pen += glyph.geometry.width;
    }
  }
  return static_cast<float>(pen) * emsPerUnit;
}
