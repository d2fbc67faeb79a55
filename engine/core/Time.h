#pragma once

#include <cstdint>

#include "engine/core/RunStatic.h"

inline constexpr float kPhysicsStep = 0.02f;

// Game time: the frames' durations multiplied by the time scale.
class Time {
 public:
  // Seconds since the run began, and the length of this frame.
  static double Now() { return state_->now; }
  static float Delta() { return static_cast<float>(state_->delta); }
  static double PreciseDelta() { return state_->delta; }

  static float Scale() { return state_->scale; }
  static void SetScale(float scale) { state_->scale = scale; }

  // The numbers of the running, or else the last, frame and physics step. Both count from 1.
  static std::uint64_t Frame() { return state_->frame; }
  static std::uint64_t Step() { return state_->step; }
  static bool InPhysicsStep() { return state_->inStep; }
  // How far the frame has got into the next physics step, 0 to 1.
  static float StepFraction();

  static bool HasReached(double moment);

 private:
  friend class Runtime;

  static void BeginFrame(double realSeconds);
  // Begins the next physics step if one is due.
  static bool NextStep();

  struct State {
    double now = 0;
    double delta = 0;
    double unstepped = 0;
    float scale = 1;
    std::uint64_t frame = 0;
    std::uint64_t step = 0;
    bool inStep = false;
  };
  static RunStatic<State> state_;
};
