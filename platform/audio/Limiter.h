#pragma once

#include <span>

// Turns the mix down at once when sounds pile up beyond full scale, and lets it back up gently. Anything quieter
// passes untouched.
class Limiter {
 public:
  void Apply(std::span<float> samples);

 private:
  double gain_ = 1;
};
