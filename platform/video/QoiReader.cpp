/*
 * Decodes one band of a QOI image as a stream. The constructor checks the header, looks for the
 * list of bands and moves to the start of the one wanted; Read then decodes chunks only as pixels
 * are asked for. The last pixel, the recent ones and the rest of a run carry over between calls,
 * so rows come strictly in order.
 */
#include "platform/video/QoiReader.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "platform/video/QoiBands.h"

namespace {

constexpr std::uint32_t kLargestSide = 16384;
// The rows a band, the count of bands and the mark.
constexpr std::streamoff kBandFooterBytes = 12;

}  // namespace

QoiReader::QoiReader(const std::filesystem::path& file, int band) : file_(file) {
  bytes_.open(file, std::ios::in | std::ios::binary);
  for (const char magic : std::string_view("qoif")) {
    if (Byte() != static_cast<std::uint8_t>(magic)) Fail();
  }
  width_ = Side();
  height_ = Side();
  Byte();  // the channels
  Byte();  // the colour space
  ReadBandStarts();
  if (band < 0 || band >= Bands()) Fail();
  bytes_.pubseekpos(bandStarts_[band]);
  recent_.fill({0, 0, 0, 0});
}

// A page without a list of bands, or with one that does not fit it, is read whole.
void QoiReader::ReadBandStarts() {
  // One band from the header on is set first, so that each early return below leaves a page that
  // can be read whole.
  rowsPerBand_ = height_;
  bandStarts_ = {qoi::kHeaderBytes};
  const std::streamoff size = bytes_.pubseekoff(0, std::ios::end);
  if (size < static_cast<std::streamoff>(qoi::kHeaderBytes) + kBandFooterBytes) return;
  bytes_.pubseekpos(size - kBandFooterBytes);
  const std::uint32_t rows = Word();
  const std::uint32_t count = Word();
  for (const char letter : qoi::kMark) {
    if (Byte() != static_cast<std::uint8_t>(letter)) return;
  }
  // Reckoned in the wide signed type, so a nonsense count gives a low or negative start, which the
  // next test turns down, instead of wrapping round.
  const std::streamoff listStart = size - kBandFooterBytes - static_cast<std::streamoff>(count) * 4;
  // The count must be the height divided by the rows, rounded up: 100 rows in bands of 64 make
  // (100 + 63) / 64 = 2.
  if (rows == 0 || count != (static_cast<std::uint32_t>(height_) + rows - 1) / rows ||
      listStart <= static_cast<std::streamoff>(qoi::kHeaderBytes)) {
    return;
  }
  std::vector<std::uint32_t> starts(count);
  bytes_.pubseekpos(listStart);
  for (std::uint32_t& start : starts) start = Word();
  // With less_equal, equal neighbours count as unsorted too, so the starts must strictly rise.
  if (starts.front() != qoi::kHeaderBytes || !std::ranges::is_sorted(starts, std::less_equal<>()) ||
      starts.back() >= listStart) {
    return;
  }
  rowsPerBand_ = static_cast<int>(rows);
  bandStarts_ = std::move(starts);
}

void QoiReader::Read(std::span<Color32> pixels) {
  while (!pixels.empty()) {
    if (repeats_ == 0) DecodeChunk();
    // A run may be longer than the span; what is left of it opens the next call.
    const std::size_t count = std::min(repeats_, pixels.size());
    std::ranges::fill(pixels.first(count), pixel_);
    pixels = pixels.subspan(count);
    repeats_ -= count;
  }
}

void QoiReader::DecodeChunk() {
  const int tag = Byte();
  const int data = tag & 63;
  repeats_ = 1;
  if (tag == qoi::kRgb || tag == qoi::kRgba) {
    // Braces evaluate from left to right, which keeps the bytes in file order.
    pixel_ = {Byte(), Byte(), Byte(), tag == qoi::kRgba ? Byte() : pixel_.a};
  } else if (tag >> 6 == qoi::kRecent) {
    pixel_ = recent_[data];
  } else if (tag >> 6 == qoi::kSmallStep) {
    // Each two-bit field holds a step from -2 to 1: data 54 is 3, 1, 2, so red +1, green -1, blue
    // 0.
    pixel_.r += (data >> 4) - 2;
    pixel_.g += (data >> 2 & 3) - 2;
    pixel_.b += (data & 3) - 2;
  } else if (tag >> 6 == qoi::kLumaStep) {
    const int green = data - 32;
    const int redAndBlue = Byte();
    pixel_.r += green + (redAndBlue >> 4) - 8;
    pixel_.g += green;
    pixel_.b += green + (redAndBlue & 15) - 8;
  } else {
    // The pixel stays as it was: data 0 is a run of one, 61 of 62. The two higher values are the
    // whole tags, tested first.
    repeats_ += data;
  }
  recent_[qoi::RecentSlot(pixel_)] = pixel_;
}

std::uint8_t QoiReader::Byte() {
  const int byte = bytes_.sbumpc();
  if (byte == std::filebuf::traits_type::eof()) Fail();
  return static_cast<std::uint8_t>(byte);
}

std::uint32_t QoiReader::Word() {
  std::uint32_t word = 0;
  for (std::size_t i = 0; i < sizeof word; ++i) word = word << 8 | Byte();
  return word;
}

int QoiReader::Side() {
  const std::uint32_t side = Word();
  if (side == 0 || side > kLargestSide) Fail();
  return static_cast<int>(side);
}

void QoiReader::Fail() const { throw std::runtime_error("cannot read " + file_.string() + ": missing or damaged"); }
