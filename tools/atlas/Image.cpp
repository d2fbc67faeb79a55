/*
 * Holds the pixel arithmetic that the atlas tools share. Shrinking, layering and bleeding each
 * feed weighted pixels to a PixelMix and take one average back, so the hidden colour of a
 * transparent pixel does not leak into the result. Pictures are stored row by row; Clamped accepts
 * places outside, while At expects one inside.
 */
#include "tools/atlas/Image.h"

#include <algorithm>
#include <cmath>

namespace atlas {
namespace {

constexpr float kOpaque = 255;
constexpr float kLuma[] = {0.299f, 0.587f, 0.114f};

std::uint8_t Rounded(float channel) { return static_cast<std::uint8_t>(std::lround(channel)); }

}  // namespace

void PixelMix::Add(Pixel pixel, float weight) {
  const float coverage = pixel.a * weight;
  r_ += pixel.r * coverage;
  g_ += pixel.g * coverage;
  b_ += pixel.b * coverage;
  coverage_ += coverage;
  weight_ += weight;
}

Pixel PixelMix::Result() const {
  if (coverage_ <= 0) return {};
  // Colour is divided by coverage but alpha by weight: an opaque red and a transparent pixel give
  // coverage 255 and weight 2, so red stays 255 while alpha becomes 128.
  return {Rounded(r_ / coverage_), Rounded(g_ / coverage_), Rounded(b_ / coverage_), Rounded(coverage_ / weight_)};
}

Pixel Over(Pixel top, Pixel bottom) {
  const float share = top.a / kOpaque;
  PixelMix mix;
  // The top counts as opaque with its alpha as weight, and the weights add up to 1, so the alphas
  // combine too: 51 over an opaque pixel gives 51 + 204 = 255.
  mix.Add({top.r, top.g, top.b, 255}, share);
  mix.Add(bottom, 1 - share);
  return mix.Result();
}

Image::Image(int width, int height, Pixel fill) : width_(width), height_(height), pixels_(width * height, fill) {}

Pixel Image::Clamped(int x, int y) const { return At(std::clamp(x, 0, width_ - 1), std::clamp(y, 0, height_ - 1)); }

Image Image::Cropped(Box box) const {
  Image part(box.width, box.height);
  for (int y = 0; y < box.height; ++y) std::copy_n(&At(box.x, box.y + y), box.width, &part.At(0, y));
  return part;
}

Image Image::Halved() const {
  Image half(width_ / 2, height_ / 2);
  for (int y = 0; y < half.height_; ++y) {
    for (int x = 0; x < half.width_; ++x) {
      PixelMix mix;
      for (int corner = 0; corner < 4; ++corner) mix.Add(At(2 * x + corner % 2, 2 * y + corner / 2));
      half.At(x, y) = mix.Result();
    }
  }
  return half;
}

Image Image::Greyed() const {
  Image grey = *this;
  for (Pixel& pixel : grey.pixels_) {
    pixel.r = pixel.g = pixel.b = Rounded(kLuma[0] * pixel.r + kLuma[1] * pixel.g + kLuma[2] * pixel.b);
  }
  return grey;
}

Box Image::VisibleBox() const {
  int left = width_, top = height_, right = -1, bottom = -1;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (At(x, y).a == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = y;
    }
  }
  if (right < 0) return {0, 0, 1, 1};
  left = std::max(left - 1, 0);
  top = std::max(top - 1, 0);
  // The last visible places are inclusive, so adding 2 takes in the margin and makes the end
  // exclusive: columns 3 to 5 of 10 give left 2 and width 7 - 2 = 5.
  return {left, top, std::min(right + 2, width_) - left, std::min(bottom + 2, height_) - top};
}

void Image::BleedColours() {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (At(x, y).a != 0) continue;
      PixelMix neighbours;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) neighbours.Add(Clamped(x + dx, y + dy));
      }
      At(x, y) = neighbours.Result();
      // Alpha goes back to 0 so that pixels filled earlier in the pass count for nothing in later
      // mixes; colour spreads by one pixel and no further.
      At(x, y).a = 0;
    }
  }
}

void Image::PasteExtruded(const Image& source, int x, int y, int border) {
  for (int row = -border; row < source.height_ + border; ++row) {
    for (int column = -border; column < source.width_ + border; ++column) {
      At(x + column, y + row) = source.Clamped(column, row);
    }
  }
}

}  // namespace atlas
