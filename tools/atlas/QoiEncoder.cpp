/*
 * Turns an image into QOI bytes whose bands of rows can each be decoded alone. EncodeQoi writes
 * the header, gives each band a fresh BandEncoder and appends a table of the bands' starts. The
 * encoder takes pixels in reading order, counts repeats and otherwise picks a chunk that can
 * express the pixel. End must follow the last pixel, or a pending run is lost.
 */
#include "tools/atlas/QoiEncoder.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/video/QoiBands.h"

namespace atlas {
namespace {

void Put(std::string& bytes, std::uint32_t word) {
  // Highest byte first: 258 becomes 0, 0, 1, 2.
  for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(word >> shift & 0xff);
}

void PutBytes(std::string& bytes, std::initializer_list<int> values) {
  for (const int value : values) bytes += static_cast<char>(value);
}

// One band's chunks, which refer to nothing before the band.
class BandEncoder {
 public:
  explicit BandEncoder(std::string& bytes) : bytes_(bytes) {}

  void Add(Pixel pixel) {
    if (first_) {
      first_ = false;
      PutBytes(bytes_, {qoi::kRgba, pixel.r, pixel.g, pixel.b, pixel.a});
      Remember(pixel);
      return;
    }
    if (pixel == previous_) {
      if (++run_ == qoi::kLongestRun) EndRun();
      return;
    }
    // The pending run comes before this pixel in the picture, so its chunk has to be written
    // first.
    EndRun();
    const std::size_t slot = qoi::RecentSlot(pixel);
    // An unfilled slot holds a default pixel and would match a transparent black one that the band
    // has not written yet.
    if (known_[slot] && recent_[slot] == pixel) {
      PutBytes(bytes_, {qoi::kRecent << 6 | static_cast<int>(slot)});
    } else {
      AddChange(pixel);
    }
    Remember(pixel);
  }

  void End() { EndRun(); }

 private:
  void EndRun() {
    // Stored as one less, since a run of 0 is never written: 5 repeats store 4.
    if (run_ > 0) PutBytes(bytes_, {qoi::kRun << 6 | (run_ - 1)});
    run_ = 0;
  }

  void AddChange(Pixel pixel) {
    if (pixel.a != previous_.a) {
      PutBytes(bytes_, {qoi::kRgba, pixel.r, pixel.g, pixel.b, pixel.a});
      return;
    }
    // Differences wrap around, as the reader's sums do.
    const auto step = [](std::uint8_t to, std::uint8_t from) { return static_cast<std::int8_t>(to - from); };
    const int red = step(pixel.r, previous_.r), green = step(pixel.g, previous_.g), blue = step(pixel.b, previous_.b);
    const int redToGreen = red - green, blueToGreen = blue - green;
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    if (within(red, -2, 1) && within(green, -2, 1) && within(blue, -2, 1)) {
      // Each step is shifted to start at 0 and takes two bits: red 1, green 0, blue -1 become 3,
      // 2, 1.
      PutBytes(bytes_, {qoi::kSmallStep << 6 | (red + 2) << 4 | (green + 2) << 2 | (blue + 2)});
    } else if (within(green, -32, 31) && within(redToGreen, -8, 7) && within(blueToGreen, -8, 7)) {
      // Red and blue are stored relative to green: steps of red 12, green 10, blue 7 put 42 under
      // the tag, then 10 and 5 in the second byte.
      PutBytes(bytes_, {qoi::kLumaStep << 6 | (green + 32), (redToGreen + 8) << 4 | (blueToGreen + 8)});
    } else {
      PutBytes(bytes_, {qoi::kRgb, pixel.r, pixel.g, pixel.b});
    }
  }

  void Remember(Pixel pixel) {
    const std::size_t slot = qoi::RecentSlot(pixel);
    recent_[slot] = pixel;
    known_[slot] = true;
    previous_ = pixel;
  }

  std::string& bytes_;
  bool first_ = true;
  Pixel previous_;
  int run_ = 0;
  std::array<Pixel, 64> recent_{};
  std::array<bool, 64> known_{};
};

}  // namespace

std::string EncodeQoi(const Image& image) {
  std::string bytes = "qoif";
  Put(bytes, image.Width());
  Put(bytes, image.Height());
  PutBytes(bytes, {4, 0});  // red, green, blue and alpha; in sRGB
  std::vector<std::uint32_t> starts;
  for (int top = 0; top < image.Height(); top += static_cast<int>(qoi::kRowsPerBand)) {
    starts.push_back(static_cast<std::uint32_t>(bytes.size()));
    BandEncoder band(bytes);
    const int bottom = std::min(image.Height(), top + static_cast<int>(qoi::kRowsPerBand));
    for (int y = top; y < bottom; ++y) {
      for (int x = 0; x < image.Width(); ++x) band.Add(image.At(x, y));
    }
    band.End();
  }
  bytes.append(std::begin(qoi::kEndMarker), std::end(qoi::kEndMarker));
  // The starts, counted from the beginning of the file, are known only now that the bands are
  // encoded. The fields of fixed size come last, so a reader can work back from the end.
  for (const std::uint32_t start : starts) Put(bytes, start);
  Put(bytes, qoi::kRowsPerBand);
  Put(bytes, static_cast<std::uint32_t>(starts.size()));
  bytes += qoi::kMark;
  return bytes;
}

}  // namespace atlas
