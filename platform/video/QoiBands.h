#pragma once

#include <cstdint>
#include <string_view>

// An art page is a plain QOI image whose rows come in bands that decode apart from each other, so that a page is
// decoded on several threads at once. Each band starts afresh: its first pixel is written whole, no run reaches across
// its start, and no pixel refers to one seen before it. After the image's end marker the page lists where each band
// starts, as big-endian 32-bit offsets from the start of the file, then the rows a band and the count of bands in the
// same form, then `kMark`. Any QOI reader still reads the page whole.
namespace qoi {

inline constexpr std::string_view kMark = "band";
inline constexpr std::uint32_t kRowsPerBand = 64;
inline constexpr std::size_t kHeaderBytes = 14;
inline constexpr std::uint8_t kEndMarker[] = {0, 0, 0, 0, 0, 0, 0, 1};

// The chunks' first bytes: two whole tags, or two bits of kind and six of data.
inline constexpr int kRgb = 0xfe, kRgba = 0xff;
enum Kind { kRecent, kSmallStep, kLumaStep, kRun };
inline constexpr int kLongestRun = 62;

template <typename Pixel>
constexpr std::size_t RecentSlot(const Pixel& pixel) {
  return (pixel.r * 3u + pixel.g * 5u + pixel.b * 7u + pixel.a * 11u) % 64;
}

}  // namespace qoi
