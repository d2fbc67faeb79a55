#pragma once

#include <random>

namespace sounds {

// Chance that comes out the same with every standard library, which the standard distributions do not promise.
class Dice {
 public:
  explicit Dice(unsigned seed) : engine_(seed) {}

  double Between(double low, double high) { return low + (high - low) * engine_() / std::mt19937::max(); }

 private:
  std::mt19937 engine_;
};

}  // namespace sounds
