#include "platform/video/Premultiply.h"

#include <bit>
#include <cstdint>

// Most of an atlas page is clear or opaque, which need no sums. Otherwise red and blue are worked on side by side in
// one word.
void Premultiply(std::span<Color32> pixels) {
  static_assert(std::endian::native == std::endian::little, "red is the word's lowest byte");
  constexpr std::uint32_t kRedAndBlue = 0x00ff00ff, kHalves = 0x00800080, kAlpha = 0xff000000;
  for (Color32& pixel : pixels) {
    std::uint32_t word = std::bit_cast<std::uint32_t>(pixel);
    const std::uint32_t alpha = word >> 24;
    if (alpha == 0xff) continue;
    if (alpha == 0) {
      pixel = {0, 0, 0, 0};
      continue;
    }
    // Each product stays below 65,536, so neither spills into its neighbour; adding a 256th of it and shifting is
    // dividing by 255.
    std::uint32_t redAndBlue = (word & kRedAndBlue) * alpha + kHalves;
    redAndBlue = (redAndBlue + (redAndBlue >> 8 & kRedAndBlue)) >> 8 & kRedAndBlue;
    std::uint32_t green = (word >> 8 & 0xff) * alpha + 0x80;
    green = (green + (green >> 8)) >> 8 & 0xff;
    word = (word & kAlpha) | redAndBlue | green << 8;
    pixel = std::bit_cast<Color32>(word);
  }
}
