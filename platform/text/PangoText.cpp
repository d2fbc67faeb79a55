/*
 * Answers a text request in two stages. Shaped turns the text into a paragraph in ems, which is
 * kept and serves other sizes too; Place turns that into quads on the current page, at the pixel
 * size needed. If the page has no room, Layout turns to another and places the whole text again.
 * The generation goes up when a page is given up, which makes earlier layouts out of date.
 */
#include "platform/text/PangoText.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/text/Fonts.h"
#include "platform/text/GlyphPage.h"
#include "platform/text/Shaper.h"

namespace {

constexpr std::size_t kParagraphsKept = 2048;
constexpr int kSmallestPage = 1024;
constexpr int kLargestPage = 4096;
// A page that fills up this soon cannot hold one screen's text.
constexpr int kYoungPageFrames = 2;

// Sizes go up in steps, so that texts of about one size share their glyphs.
float RoundUpToStep(float value) {
  constexpr float kStepsPerDoubling = 4;
  // For 10 the logarithm is about 3.32, or 13.3 quarter steps; rounded up to 14 that is 2 to the
  // power 3.5, about 11.3.
  return std::exp2(std::ceil(std::log2(value) * kStepsPerDoubling) / kStepsPerDoubling);
}

// Small glyphs are drawn larger than they are shown, which keeps them sharp wherever they fall between pixels.
int PixelsPerEm(float shownPixels) {
  constexpr float kOversampling = 1.3f;
  constexpr float kSmallest = 8, kOversampledUpTo = 64, kLargest = 256;
  // Up to about 49 pixels glyphs are drawn 1.3 times as large, from there to 64 at 64, and above
  // that as shown. A glyph shown at 20 is wanted at 26 and stepped up to 27.
  const float wanted = std::max(shownPixels, std::min(shownPixels * kOversampling, kOversampledUpTo));
  return static_cast<int>(std::lround(RoundUpToStep(std::clamp(wanted, kSmallest, kLargest))));
}

}  // namespace

PangoText::PangoText() { StartReadingFonts(); }
PangoText::~PangoText() = default;

void PangoText::LoadFonts() {
  if (!shaper_) shaper_ = std::make_unique<Shaper>();
}

void PangoText::BeginFrame(float density) {
  fullPages_.clear();
  pageAgeInFrames_ = std::min(pageAgeInFrames_ + 1, kYoungPageFrames);
  if (const float stepped = RoundUpToStep(density); stepped != density_) {
    density_ = stepped;
    // This page need not go to fullPages_, as the new frame has no layouts on it yet.
    page_.reset();
    ++generation_;
  }
}

Vec2 PangoText::Measure(const TextRequest& request) { return Shaped(request).extent * request.size; }

TextLayout PangoText::Layout(const TextRequest& request) {
  if (request.size <= 0) return {};
  const Paragraph& paragraph = Shaped(request);
  if (!page_) TurnPage(kSmallestPage);
  // A page that filled up young is followed by one of twice the side, an older one by one of the
  // same side. Turning sets the age to 0, so further failures double it, from 1024 to 2048 to
  // 4096, and a text that a fresh page of 4096 cannot hold is given up.
  for (bool freshPage = false;; freshPage = true) {
    if (std::optional<TextLayout> layout = Place(paragraph, request)) return std::move(*layout);
    if (freshPage && page_->Side() == kLargestPage) throw std::length_error("a text is too large to draw");
    TurnPage(pageAgeInFrames_ < kYoungPageFrames ? std::min(2 * page_->Side(), kLargestPage) : page_->Side());
  }
}

const Paragraph& PangoText::Shaped(const TextRequest& request) {
  // Widths in ems let texts that are scaled as a whole share a paragraph: 300 at size 30 and 200
  // at size 20 are both 10.
  const float wrapEms = request.size > 0 ? request.wrapWidth / request.size : 0;
  ParagraphKey key(request.text, request.language, wrapEms, request.align);
  if (const auto known = paragraphs_.find(key); known != paragraphs_.end()) return known->second;
  LoadFonts();
  // This ends the references handed out before, so a result must not be held past the next call.
  if (paragraphs_.size() >= kParagraphsKept) paragraphs_.clear();
  return paragraphs_.emplace(std::move(key), shaper_->Shape(request)).first->second;
}

std::optional<TextLayout> PangoText::Place(const Paragraph& paragraph, const TextRequest& request) {
  constexpr float kOutlineStepPixels = 0.5f;
  const float em = request.size * paragraph.glyphScale;
  const int pixelsPerEm = PixelsPerEm(em * request.magnification * density_);
  // Rounded to half pixels, so that similar outlines share pictures: an outline of 2 on an em of
  // 40 drawn at 54 pixels is 2.7 pixels, or 5.4 steps, and becomes 5 steps, 2.5 pixels.
  const float outlineSteps = std::round(request.outline / em * static_cast<float>(pixelsPerEm) / kOutlineStepPixels);

  const auto addQuads = [&](std::vector<TextLayout::Glyph>& quads, float outlinePixels) {
    for (const Paragraph::Glyph& glyph : paragraph.glyphs) {
      const GlyphPage::Entry* entry = page_->Find({glyph.font, glyph.index, pixelsPerEm, outlinePixels});
      if (!entry) return false;
      if (entry->box.Size().x == 0) continue;
      const Vec2 origin = glyph.origin * request.size;
      quads.push_back({{origin + entry->box.min * em, origin + entry->box.max * em}, entry->uv});
    }
    return true;
  };
  TextLayout layout{.extent = paragraph.extent * request.size,
                    .texture = &page_->GetTexture(),
                    .missingGlyphs = paragraph.missingGlyphs};
  // A layout has one texture, so one that ran out of room halfway is dropped whole.
  if (!addQuads(layout.fills, 0)) return {};
  if (request.outline > 0 && !addQuads(layout.outlines, outlineSteps * kOutlineStepPixels)) return {};
  return layout;
}

void PangoText::TurnPage(int side) {
  if (page_) {
    // Layouts made earlier in the frame still point to this page's texture, so it is kept until
    // the next BeginFrame.
    fullPages_.push_back(std::move(page_));
    ++generation_;
  }
  page_ = std::make_unique<GlyphPage>(side);
  pageAgeInFrames_ = 0;
}
