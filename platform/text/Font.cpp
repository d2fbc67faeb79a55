/*
 * Turns the glyphs of one Pango font into cairo paths and picks the extra stroke weight by family.
 * For Dosis it also looks up the glyph of '0', from which Trace removes the contour of least
 * height.
 */
#include "platform/text/Font.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <vector>

#include "engine/math/Rect.h"
#include "platform/text/Fonts.h"

namespace {

constexpr float kExtraWeightOfComfortaa = 0.027f;
constexpr float kExtraWeightOfNoto = 0.006f;

// Splits the current path at each move-to and puts it back without one contour. The contours point
// into the data of `whole`, which must outlive the appends.
void RemoveSmallestContour(cairo_t* canvas) {
  struct Contour {
    cairo_path_t path;
    Rect bounds;
  };
  const Owned<cairo_path_t, cairo_path_destroy> whole(cairo_copy_path(canvas));
  std::vector<Contour> contours;
  // A step's length counts its header and its points: 2 for a line, 4 for a curve.
  for (int at = 0; at < whole->num_data; at += whole->data[at].header.length) {
    cairo_path_data_t* step = &whole->data[at];
    if (step->header.type != CAIRO_PATH_CLOSE_PATH) {
      const auto [x, y] = step[step->header.length - 1].point;
      const Vec2 end(x, y);
      if (step->header.type == CAIRO_PATH_MOVE_TO) contours.push_back({{CAIRO_STATUS_SUCCESS, step, 0}, {end, end}});
      contours.back().bounds.Include(end);
    }
    contours.back().path.num_data += step->header.length;
  }
  // After a closed contour cairo adds a lone move-to, which has no height and would otherwise be
  // taken for the smallest.
  std::erase_if(contours, [](const Contour& contour) { return contour.bounds.Size().y == 0; });
  if (contours.empty()) return;
  contours.erase(
      std::ranges::min_element(contours, {}, [](const Contour& contour) { return contour.bounds.Size().y; }));
  cairo_new_path(canvas);
  for (const Contour& contour : contours) cairo_append_path(canvas, &contour.path);
}

}  // namespace

Font::Font(PangoFont* font) : font_(PANGO_FONT(g_object_ref(font))) {
  const Owned<PangoFontDescription, pango_font_description_free> description(pango_font_describe(font));
  family_ = pango_font_description_get_family(description.get());
  if (family_ == kDosis) {
    // Other families keep PANGO_GLYPH_EMPTY here, which Shaper does not pass on, so their zeros
    // stay whole.
    hb_font_get_nominal_glyph(pango_font_get_hb_font(font), '0', &dottedZero_);
  } else {
    extraWeight_ = family_ == kComfortaa ? kExtraWeightOfComfortaa : kExtraWeightOfNoto;
  }
}

void Font::Trace(cairo_t* canvas, unsigned glyph, double pixelsPerEm) const {
  // This also sets the font's own size, so the size wanted has to be set after it.
  cairo_set_scaled_font(canvas, pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font_.get())));
  cairo_set_font_size(canvas, pixelsPerEm);
  cairo_new_path(canvas);
  const cairo_glyph_t placed{glyph, 0, 0};
  cairo_glyph_path(canvas, &placed, 1);
  // With its dot the zero reads as an eight in small figures.
  if (glyph == dottedZero_) RemoveSmallestContour(canvas);
}
