#pragma once

#include <chrono>

// Times the frames, and caps their rate where the display's vertical sync does not.
class FramePacer {
 public:
  // Sleeps off what is left of the last frame's time, and returns how long that frame took, in seconds.
  double NextFrame(int refreshRate);
  // The time since the last frame was no frame's.
  void Restart() { last_ = Clock::now(); }

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point last_ = Clock::now();
};
