/*
 * Colour arithmetic in floats, and packing into bytes for vertices. The operators work on all four
 * channels, alpha included, and don't clamp, so values may leave 0 to 1 until Color32::From brings
 * them back.
 */
#pragma once

#include <cstdint>

// Straight (not premultiplied) red, green, blue and alpha, normally 0 to 1.
struct Color {
  // White by default, which leaves whatever it multiplies unchanged.
  float r = 1, g = 1, b = 1, a = 1;

  // 0xFF8000 gives red 1, green 128 / 255 and blue 0.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {static_cast<float>(rgb >> 16 & 255) / 255, static_cast<float>(rgb >> 8 & 255) / 255,
            static_cast<float>(rgb & 255) / 255, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // As bright, without its hue.
  constexpr Color Grey() const {
    // The weights add up to 1, so white stays white, while pure red becomes 0.3.
    const float brightness = 0.3f * r + 0.59f * g + 0.11f * b;
    return {brightness, brightness, brightness, a};
  }

  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // Scales alpha too; use WithAlpha afterwards to set it separately.
  constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

// A colour with eight bits a channel.
struct Color32 {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;

  // Each channel is clamped, then truncated: 0.5 gives 127.
  static constexpr Color32 From(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }
  // Not an exact inverse of From: 0.5 comes back as 127 / 255, about 0.498.
  constexpr Color ToColor() const {
    return Color{static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), static_cast<float>(a)} *
           (1.0f / 255);
  }
  constexpr bool operator==(const Color32&) const = default;

 private:
  static constexpr std::uint8_t Channel(float v) {
    // The ends are handled first because converting a float outside the byte's range is undefined.
    return v <= 0 ? 0 : v >= 1 ? 255 : static_cast<std::uint8_t>(v * 255);
  }
};
