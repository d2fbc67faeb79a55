#include "engine/core/Time.h"

#include <algorithm>

namespace {
constexpr double kStepSeconds = 0.02;
// After a stall the game skips time rather than racing through it.
constexpr double kLongestFrame = 0.25;
// Sums of frame times miss a round moment by a hair; that must not cost a whole frame.
constexpr double kTolerance = 1e-5;
}  // namespace

RunStatic<Time::State> Time::state_;

float Time::StepFraction() { return static_cast<float>(std::clamp(state_->unstepped / kStepSeconds, 0.0, 1.0)); }

bool Time::HasReached(double moment) { return state_->now + kTolerance >= moment; }

void Time::BeginFrame(double realSeconds) {
  State& time = *state_;
  ++time.frame;
  time.delta = std::clamp(realSeconds, 0.0, kLongestFrame) * time.scale;
  time.now += time.delta;
  time.unstepped += time.delta;
}

bool Time::NextStep() {
  State& time = *state_;
  time.inStep = time.unstepped + kTolerance >= kStepSeconds;
  if (time.inStep) {
    time.unstepped -= kStepSeconds;
    ++time.step;
  }
  return time.inStep;
}
