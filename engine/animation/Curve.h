#pragma once

#include <initializer_list>
#include <vector>

#include "engine/animation/Ease.h"

// A value over time, through keys in rising order of time. It is flat before the first key and after the last.
class Curve {
 public:
  struct Key {
    float time;
    float value;
    Ease ease = Ease::InOutSine;  // of the way to this key from the one before
  };

  Curve(std::initializer_list<Key> keys) : keys_(keys) {}
  explicit Curve(std::vector<Key> keys) : keys_(std::move(keys)) {}

  float Evaluate(float time) const;

 private:
  std::vector<Key> keys_;
};
