/*
 * Shows a text as textured glyph quads, laid out only when Draw finds the last layout out of date.
 * A changed text, an explicit Invalidate, a new generation of the text port or another language
 * leads Draw to LayOut, which asks FittedRequest for a size that fits the box and turns the port's
 * glyphs into vertex lists. Draw then reuses those lists from frame to frame. An enabled
 * TextEffect on the same object may rewrite the fill vertices, and switching it on or off forces a
 * new layout.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/draw/Painter.h"

namespace {

// A text that has to become smaller than this is too long for its box.
constexpr float kSmallestSize = 11;
// For a style of 28 this gives 11.2, which beats the fixed floor; for a style of 20 it gives 8, so
// the floor of 11 holds.
constexpr float kSmallestShare = 0.4f;
constexpr float kShrinkStep = 0.94f;

void AddGlyphs(const std::vector<TextLayout::Glyph>& glyphs, Vec2 offset, Color32 color, std::vector<Vertex>& mesh) {
  for (const TextLayout::Glyph& glyph : glyphs) {
    const auto quad = QuadVertices(Painter::Corners(glyph.box, {.origin = offset}), glyph.uv, color);
    mesh.insert(mesh.end(), quad.begin(), quad.end());
  }
}

// An effect may sit on an object without a Text, in which case nothing happens.
void InvalidateText(const Object& object) {
  if (Text* text = object.Find<Text>()) text->Invalidate();
}

}  // namespace

void TextEffect::OnEnable() { InvalidateText(GetObject()); }

void TextEffect::OnDisable() { InvalidateText(GetObject()); }

Text::Text(const TextStyle& style, Vec2 box, std::string_view text)
    : outlineColor(style.outlineColor), style_(style), box_(box), text_(text) {
  color = style.color;
}

void Text::SetText(std::string_view text) {
  if (text_ == text) return;
  text_ = text;
  Invalidate();
}

// No Invalidate is needed: Draw compares the language with the one last laid out.
void Text::SetLanguage(std::string_view code) { language_ = code; }

std::string_view Text::Language() const {
  if (!language_.empty()) return language_;
  return defaultLanguage->empty() ? std::string_view("en") : *defaultLanguage;
}

TextRequest Text::FittedRequest(TextPort& port) {
  TextRequest request{text_, Language(), style_.size, style_.wrap ? box_.x : 0, style_.align};
  // The outer min keeps a style that is already below 11 at its own size instead of enlarging it.
  const float smallest = std::min(style_.size, std::max(kSmallestSize, style_.size * kSmallestShare));
  while (true) {
    // One line of 28 with a fit of 0.8 goes to 22; a wrapped text goes to 26 and is measured
    // again. Flooring makes each step smaller, and the smallest size ends the loop with overflows_
    // telling whether even that was too big.
    const Vec2 extent = port.Measure(request);
    const float fit = std::min(box_.x / extent.x, box_.y / extent.y);
    overflows_ = fit < 1;
    if (!overflows_ || request.size <= smallest) break;
    // One line shrinks in proportion; wrapped lines break differently at every size. Whole sizes share glyphs.
    request.size = std::max(smallest, std::floor(request.size * (style_.wrap ? kShrinkStep : fit)));
  }
  // The outline shrinks with the glyphs: 2 at a style size of 28 becomes 1 at 14.
  request.outline = style_.outline * request.size / style_.size;
  return request;
}

void Text::LayOut(TextPort& port) {
  const TextRequest request = FittedRequest(port);
  const TextLayout layout = port.Layout(request);
  stale_ = false;
  generation_ = port.Generation();
  laidOutLanguage_ = request.language;
  texture_ = layout.texture;
  missingGlyphs_ = layout.missingGlyphs;

  // With a box of 100 and an extent of 60 the slack is 20, so left alignment moves the glyphs by
  // -20 and right alignment by 20.
  const float slack = (box_.x - layout.extent.x) / 2;
  const Vec2 offset(style_.align == TextAlign::Left ? -slack : style_.align == TextAlign::Right ? slack : 0, 0);
  outlines_.clear();
  // The shadow goes into the list before the outline, so that the outline is drawn over it.
  if (style_.shadow > 0) AddGlyphs(layout.outlines, offset - Vec2(0, style_.shadow), {}, outlines_);
  AddGlyphs(layout.outlines, offset, {}, outlines_);

  auto* const effect = GetObject().Find<TextEffect>();
  paintedByEffect_ = effect != nullptr && effect->IsActiveAndEnabled();
  fills_.clear();
  // An effect receives the text's colour in the vertices and Draw then tints with white. Without
  // one the colour is applied at drawing, so changing it needs no new layout.
  AddGlyphs(layout.fills, offset, paintedByEffect_ ? Color32::From(color) : Color32(), fills_);
  if (paintedByEffect_) effect->ModifyMesh(fills_);
}

void Text::Draw(Painter& painter) {
  if (text_.empty()) return;
  TextPort& port = CurrentPorts().text;
  if (stale_ || generation_ != port.Generation() || laidOutLanguage_ != Language()) LayOut(port);

  // Both reports are repeated at each draw, not only after a layout, and come before the exit for
  // a missing texture.
  painter.List().missingGlyphs += missingGlyphs_;
  if (overflows_) painter.List().overflowingTexts.push_back(text_);
  if (texture_ == nullptr) return;
  painter.Begin(*this);
  const Color edge = painter.State().grey ? outlineColor.Grey() : outlineColor;
  // The outline fades with the text: an outline alpha of 1 on a text at 0.5 is drawn at 0.5.
  painter.AddTriangles(*texture_, outlines_, edge.WithAlpha(edge.a * color.a));
  painter.AddTriangles(*texture_, fills_, paintedByEffect_ ? kWhite : color);
}
