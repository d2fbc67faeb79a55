#pragma once

#include <cstdint>
#include <vector>

namespace atlas {

// A colour with straight alpha, in the byte order of the image files.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Pixel&) const = default;
};

// A rectangle of pixels, from the top left.
struct Box {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const Box&) const = default;
};

// Averages pixels by how much each covers, so that the colour of a transparent one counts for nothing.
class PixelMix {
 public:
  void Add(Pixel pixel, float weight = 1);
  Pixel Result() const;

 private:
  float r_ = 0, g_ = 0, b_ = 0, coverage_ = 0, weight_ = 0;
};

Pixel Over(Pixel top, Pixel bottom);

// A picture in memory, transparent when new.
class Image {
 public:
  Image(int width, int height, Pixel fill = {});
  bool operator==(const Image&) const = default;

  int Width() const { return width_; }
  int Height() const { return height_; }
  Pixel& At(int x, int y) { return pixels_[y * width_ + x]; }
  const Pixel& At(int x, int y) const { return pixels_[y * width_ + x]; }
  // The nearest pixel, for places outside the picture too.
  Pixel Clamped(int x, int y) const;

  Image Cropped(Box box) const;
  Image Halved() const;
  Image Greyed() const;
  // The box round all that is visible, with one transparent pixel about it where there is room: filtering fades an
  // edge into that pixel.
  Box VisibleBox() const;
  // Gives transparent pixels the colour of their visible neighbours. Filtering mixes straight colours, and would
  // otherwise draw a dark fringe.
  void BleedColours();
  // Copies `source` to (x, y) and repeats its outermost pixels `border` times round it.
  void PasteExtruded(const Image& source, int x, int y, int border);

 private:
  int width_, height_;
  std::vector<Pixel> pixels_;
};

}  // namespace atlas
