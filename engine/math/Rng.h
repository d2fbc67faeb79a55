#pragma once

#include <cstdint>

// A small seeded generator (SplitMix64) that gives the same numbers with every compiler and library.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next() {
    std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
  }

  // From `min` up to, but not including, `end`; `min` for an empty range.
  int Range(int min, int end) {
    return end <= min ? min : min + static_cast<int>(Next() % static_cast<std::uint64_t>(std::int64_t{end} - min));
  }
  float Between(float min, float max) { return min + (max - min) * static_cast<float>(Next() >> 40) / (1 << 24); }

 private:
  std::uint64_t state_;
};
