/*
 * Shrinks a picture with Cairo. The pixels go from straight RGBA into a premultiplied Cairo
 * surface, are painted scaled onto a smaller one, and come back as straight RGBA. Averaging
 * premultiplied values weighs each colour by its alpha, so the hidden colour of clear pixels does
 * not bleed into the edges.
 */
#include "platform/files/PictureScaling.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/Owned.h"
#include "platform/video/Sdl.h"

namespace {

using CairoSurface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Cairo = Owned<cairo_t, cairo_destroy>;

// Cairo filters premultiplied words with alpha in the top byte, which SDL calls ARGB8888; SDL premultiplies only
// those, so the bytes are put in that order first.
CairoSurface PremultipliedCopy(const Picture& picture) {
  CairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height));
  std::uint8_t* pixels = cairo_image_surface_get_data(surface.get());
  // Cairo chooses the row length, so it is asked for and not worked out from the width.
  const int stride = cairo_image_surface_get_stride(surface.get());
  if (SDL_ConvertPixels(picture.width, picture.height, SDL_PIXELFORMAT_RGBA32, picture.rgba.data(),
                        picture.width * kBytesPerPixel, SDL_PIXELFORMAT_ARGB8888, pixels, stride) != 0 ||
      SDL_PremultiplyAlpha(picture.width, picture.height, SDL_PIXELFORMAT_ARGB8888, pixels, stride,
                           SDL_PIXELFORMAT_ARGB8888, pixels, stride) != 0) {
    ThrowSdlError("cannot scale a picture");
  }
  // The pixels were written without Cairo's knowledge, so it has to be told before it uses the
  // surface.
  cairo_surface_mark_dirty(surface.get());
  return surface;
}

// Undoes the premultiplying, with half of alpha added to round: channel 64 at alpha 128 gives
// (16320 + 64) / 128 = 128. Alpha must not be 0, and the cap catches a channel above its alpha.
std::uint8_t Straight(std::uint32_t channel, std::uint32_t alpha) {
  return static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (channel * 255 + alpha / 2) / alpha));
}

Picture StraightCopy(cairo_surface_t* surface) {
  // Finishes any drawing still pending before the pixels are read directly.
  cairo_surface_flush(surface);
  Picture picture{cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)};
  picture.rgba.reserve(static_cast<std::size_t>(picture.width) * picture.height * kBytesPerPixel);
  const std::uint8_t* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < picture.height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < picture.width; ++x) {
      // Cairo stores a pixel as one word in the machine's byte order, so the channels are taken by
      // shifts and not by byte position.
      const std::uint32_t word = row[x], alpha = word >> 24;
      // A clear pixel has no colour to recover, and Straight would divide by zero.
      if (alpha == 0) {
        picture.rgba.insert(picture.rgba.end(), kBytesPerPixel, 0);
        continue;
      }
      picture.rgba.insert(picture.rgba.end(), {Straight(word >> 16 & 0xff, alpha), Straight(word >> 8 & 0xff, alpha),
                                               Straight(word & 0xff, alpha), static_cast<std::uint8_t>(alpha)});
    }
  }
  return picture;
}

}  // namespace

Picture ScaledToFit(Picture picture, int largestSide) {
  const int longer = std::max(picture.width, picture.height);
  if (longer <= largestSide) return picture;
  const double scale = static_cast<double>(largestSide) / longer;
  // A very thin picture keeps at least one pixel: 4000 by 10 brought down to 100 has a height of
  // 0.25, which rounds to 0 and becomes 1.
  const auto scaled = [scale](int length) { return std::max(1, static_cast<int>(std::lround(length * scale))); };
  const int width = scaled(picture.width), height = scaled(picture.height);

  const CairoSurface source = PremultipliedCopy(picture);
  const CairoSurface target(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  const Cairo canvas(cairo_create(target.get()));
  // Each axis gets the ratio of the rounded sizes, so the picture fills the target exactly. 1000
  // by 333 brought down to 100 becomes 100 by 33, and its height is scaled by 33/333, not by 0.1.
  cairo_scale(canvas.get(), static_cast<double>(width) / picture.width, static_cast<double>(height) / picture.height);
  cairo_set_source_surface(canvas.get(), source.get(), 0, 0);
  // Cairo's good filter averages the pixels that each new one covers. The edges are padded, so that they do not fade
  // into the clear beyond them.
  cairo_pattern_set_filter(cairo_get_source(canvas.get()), CAIRO_FILTER_GOOD);
  cairo_pattern_set_extend(cairo_get_source(canvas.get()), CAIRO_EXTEND_PAD);
  // Writes colour and alpha as they are instead of blending them over the target.
  cairo_set_operator(canvas.get(), CAIRO_OPERATOR_SOURCE);
  cairo_paint(canvas.get());
  // A Cairo context keeps its first error and ignores later calls, so one check at the end covers
  // the drawing above.
  if (const cairo_status_t status = cairo_status(canvas.get()); status != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(std::string("cannot scale a picture: ") + cairo_status_to_string(status));
  }
  return StraightCopy(target.get());
}
