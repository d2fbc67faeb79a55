#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/ui/Text.h"

namespace kit {

// Green goes on or buys, blue is a side action, red leaves or gives up, plum only names something.
enum Hue { Green, Blue, Red, Plum };

inline constexpr Color kInk = Color::Hex(0x3A1A2E);
inline constexpr Color kBrown = Color::Hex(0x7A4020);
inline constexpr Color kGold = Color::Hex(0xFFC83C);
inline constexpr Color kRibbonInk = Color::Hex(0x5E0C2C);
inline constexpr Color kGemInk = Color::Hex(0xA01468);

// The dark edge of things of that hue.
constexpr Color InkOf(Hue hue) {
  constexpr std::array kInks{Color::Hex(0x1B5A14), Color::Hex(0x123C80), Color::Hex(0x691028), Color::Hex(0x2F1458)};
  return kInks[hue];
}

// The sprite that the art has in every hue, such as "ui/button".
inline std::string InHue(std::string_view sprite, Hue hue) {
  constexpr std::array kSuffixes{"-green", "-blue", "-red", "-plum"};
  return std::string(sprite) + kSuffixes[hue];
}

// White with a dark edge: reads on anything.
constexpr TextStyle Outlined(float size, Color ink = kInk) {
  return {.size = size, .outline = size * 0.095f, .outlineColor = ink, .shadow = size * 0.06f};
}

// Brown, for the parchment, wells and cards.
constexpr TextStyle Plain(float size) { return {.size = size, .color = kBrown}; }

constexpr TextStyle Wrapped(TextStyle style) {
  style.wrap = true;
  return style;
}

constexpr TextStyle Paragraph(float size) { return Wrapped(Plain(size)); }

constexpr TextStyle Aligned(TextStyle style, TextAlign align) {
  style.align = align;
  return style;
}

}  // namespace kit
