#include "platform/video/QoiReader.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace {

// A chunk's first byte is one of two whole tags, or two bits of kind and six of data.
constexpr int kRgb = 0xfe, kRgba = 0xff;
enum Kind { kRecent, kSmallStep, kLumaStep, kRun };

constexpr std::uint32_t kLargestSide = 16384;

}  // namespace

QoiReader::QoiReader(const std::filesystem::path& file) : file_(file) {
  bytes_.open(file, std::ios::in | std::ios::binary);
  for (const char magic : std::string_view("qoif")) {
    if (Byte() != static_cast<std::uint8_t>(magic)) Fail();
  }
  width_ = Side();
  height_ = Side();
  Byte();  // the channels
  Byte();  // the colour space
  recent_.fill({0, 0, 0, 0});
}

void QoiReader::Read(std::span<Color32> pixels) {
  while (!pixels.empty()) {
    if (repeats_ == 0) DecodeChunk();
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
  if (tag == kRgb || tag == kRgba) {
    pixel_ = {Byte(), Byte(), Byte(), tag == kRgba ? Byte() : pixel_.a};
  } else if (tag >> 6 == kRecent) {
    pixel_ = recent_[data];
  } else if (tag >> 6 == kSmallStep) {
    pixel_.r += (data >> 4) - 2;
    pixel_.g += (data >> 2 & 3) - 2;
    pixel_.b += (data & 3) - 2;
  } else if (tag >> 6 == kLumaStep) {
    const int green = data - 32;
    const int redAndBlue = Byte();
    pixel_.r += green + (redAndBlue >> 4) - 8;
    pixel_.g += green;
    pixel_.b += green + (redAndBlue & 15) - 8;
  } else {
    repeats_ += data;
  }
  recent_[(pixel_.r * 3u + pixel_.g * 5u + pixel_.b * 7u + pixel_.a * 11u) % recent_.size()] = pixel_;
}

std::uint8_t QoiReader::Byte() {
  const int byte = bytes_.sbumpc();
  if (byte == std::filebuf::traits_type::eof()) Fail();
  return static_cast<std::uint8_t>(byte);
}

int QoiReader::Side() {
  std::uint32_t side = 0;
  for (std::size_t i = 0; i < sizeof side; ++i) side = side << 8 | Byte();
  if (side == 0 || side > kLargestSide) Fail();
  return static_cast<int>(side);
}

void QoiReader::Fail() const { throw std::runtime_error("cannot read " + file_.string() + ": missing or damaged"); }
