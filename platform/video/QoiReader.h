#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <vector>

#include "engine/math/Color.h"

// Reads an art page a few rows at a time. SDL_image could only decode it whole, which takes the page's memory a
// second time and several times as long. A page in bands (see QoiBands.h) may be read a band at a time, each by a
// reader of its own; any other QOI image is one band. Throws when the file is missing, foreign or cut short.
class QoiReader {
 public:
  // Ready to read the band from its first row on.
  explicit QoiReader(const std::filesystem::path& file, int band = 0);

  int Width() const { return width_; }
  int Height() const { return height_; }
  int Bands() const { return static_cast<int>(bandStarts_.size()); }
  int RowsPerBand() const { return rowsPerBand_; }
  // Fills `pixels` with the next ones.
  void Read(std::span<Color32> pixels);

 private:
  std::uint8_t Byte();
  std::uint32_t Word();
  int Side();
  void ReadBandStarts();
  void DecodeChunk();
  [[noreturn]] void Fail() const;

  std::filesystem::path file_;
  std::filebuf bytes_;
  int width_ = 0;
  int height_ = 0;
  int rowsPerBand_ = 0;
  std::vector<std::uint32_t> bandStarts_;
  std::array<Color32, 64> recent_;
  Color32 pixel_{0, 0, 0, 255};
  std::size_t repeats_ = 0;
};
