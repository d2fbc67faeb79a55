/*
 * Packs glyph pictures into one square texture and remembers where each lies. On a miss, Find has
 * Add measure the outline, Reserve set a place aside on a shelf and Paint draw the glyph there.
 * Space is not given back, so once a glyph does not fit, the owner has to start another page.
 * Painted areas are listed in the texture's changes, each with a new revision.
 */
#include "platform/text/GlyphPage.h"

#include <algorithm>
#include <cmath>

#include "platform/text/Font.h"

namespace {

constexpr int kChannels = 4;
constexpr int kAlpha = 3;
constexpr int kMargin = 1;     // of clear pixels round each glyph, for the filter to fade into
constexpr int kShelfStep = 8;  // glyphs of about one height share a shelf

using Cairo = Owned<cairo_t, cairo_destroy>;

Cairo CreateCairo(int width, int height) {
  // The context holds a reference of its own, so the surface outlives this variable.
  const Owned<cairo_surface_t, cairo_surface_destroy> surface(
      cairo_image_surface_create(CAIRO_FORMAT_A8, width, height));
  return Cairo(cairo_create(surface.get()));
}

// How far the paint reaches beyond the glyph's own edge, in pixels.
double Reach(const GlyphPage::Key& key) {
  return key.outlinePixels + key.font->ExtraWeight() * static_cast<float>(key.pixelsPerEm);
}

}  // namespace

GlyphPage::GlyphPage(int side) {
  texture_.picture = {side, side, std::vector<std::uint8_t>(static_cast<std::size_t>(side) * side * kChannels)};
}

const GlyphPage::Entry* GlyphPage::Find(const Key& key) {
  if (const auto known = entries_.find(key); known != entries_.end()) return &known->second;
  const std::optional<Entry> entry = Add(key);
  // A glyph that found no room is not remembered. Adding to a std::map moves no other entry, so
  // the pointer is good as long as the page.
  return entry ? &entries_.emplace(key, *entry).first->second : nullptr;
}

std::optional<GlyphPage::Entry> GlyphPage::Add(const Key& key) {
  // One pixel is enough, since the extents of a path do not depend on the surface's size.
  const Cairo ruler = CreateCairo(1, 1);
  key.font->Trace(ruler.get(), key.glyph, key.pixelsPerEm);
  double left = 0, top = 0, right = 0, bottom = 0;
  cairo_path_extents(ruler.get(), &left, &top, &right, &bottom);
  // A glyph without an outline, such as a space, takes no room and gets a box of no size.
  if (left >= right) return Entry{};

  const double border = Reach(key) + kMargin;
  const glm::ivec2 from(std::floor(left - border), std::floor(top - border));
  const glm::ivec2 to(std::ceil(right + border), std::ceil(bottom + border));
  const std::optional<Texture::Area> area = Reserve(to - from);
  if (!area) return {};
  Paint(key, *area, from);

  const auto em = static_cast<float>(key.pixelsPerEm);
  const auto side = static_cast<float>(Side());
  const Vec2 place(area->x, area->y);
  // cairo's y points down and the box's up, so top and bottom swap: from.y = -20 and to.y = 4 at
  // 32 pixels an em give a box from -0.125 to 0.625.
  return Entry{{Vec2(from.x, -to.y) / em, Vec2(to.x, -from.y) / em}, {place / side, (place + Vec2(to - from)) / side}};
}

std::optional<Texture::Area> GlyphPage::Reserve(glm::ivec2 size) {
  // Rounds up to a whole step: 17 becomes 24.
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  auto shelf = std::ranges::find_if(
      shelves_, [&](const Shelf& each) { return each.height == height && each.used + size.x <= Side(); });
  if (shelf == shelves_.end()) {
    const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
    if (top + height > Side() || size.x > Side()) return {};
    shelf = shelves_.insert(shelves_.end(), {top, height});
  }
  shelf->used += size.x;
  return Texture::Area{shelf->used - size.x, shelf->top, size.x, size.y};
}

void GlyphPage::Paint(const Key& key, const Texture::Area& area, glm::ivec2 corner) {
  const Cairo canvas = CreateCairo(area.width, area.height);
  cairo_translate(canvas.get(), -corner.x, -corner.y);
  key.font->Trace(canvas.get(), key.glyph, key.pixelsPerEm);
  cairo_fill_preserve(canvas.get());
  // Half of a stroke falls inside the edge, so twice the reach paints just that far outward. The
  // fill above preserved the path for this.
  cairo_set_line_width(canvas.get(), 2 * Reach(key));
  cairo_set_line_join(canvas.get(), CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(canvas.get());

  cairo_surface_t* surface = cairo_get_target(canvas.get());
  cairo_surface_flush(surface);
  for (int y = 0; y < area.height; ++y) {
    const std::uint8_t* coverage = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    std::uint8_t* row = &texture_.picture.rgba[(static_cast<std::size_t>(area.y + y) * Side() + area.x) * kChannels];
    // Only alpha carries the shape. Clear pixels are white as well, so blending neighbours leaves
    // the colour white.
    std::fill_n(row, area.width * kChannels, UINT8_MAX);
    for (int x = 0; x < area.width; ++x) row[x * kChannels + kAlpha] = coverage[x];
  }
  texture_.changes.push_back(area);
  ++texture_.revision;
}
