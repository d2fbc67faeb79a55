/*
 * Holds the turn time and direction that Start reads once.
 */
#pragma once

#include "engine/core/Component.h"

// Spins its object without end.
class Rotate final : public Component {
 public:
  explicit Rotate(float secondsATurn, bool clockwise = true) : oneCircleTime(secondsATurn), isClockwise(clockwise) {}

 private:
  void Start() override;

  // Seconds for a full turn: 4 gives 90 degrees a second.
  float oneCircleTime;
  bool isClockwise;
};
