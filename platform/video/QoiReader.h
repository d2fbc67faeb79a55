#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>

#include "engine/math/Color.h"

// Reads an atlas page a few rows at a time. SDL_image could only decode it whole, which takes the page's memory a
// second time and several times as long. Throws when the file is missing, foreign or cut short.
class QoiReader {
 public:
  explicit QoiReader(const std::filesystem::path& file);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Fills `pixels` with the next ones.
  void Read(std::span<Color32> pixels);

 private:
  std::uint8_t Byte();
  int Side();
  void DecodeChunk();
  [[noreturn]] void Fail() const;

  std::filesystem::path file_;
  std::filebuf bytes_;
  int width_ = 0;
  int height_ = 0;
  std::array<Color32, 64> recent_;
  Color32 pixel_{0, 0, 0, 255};
  std::size_t repeats_ = 0;
};
