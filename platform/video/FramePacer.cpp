#include "platform/video/FramePacer.h"

#include <thread>
#include <utility>

double FramePacer::NextFrame(int refreshRate) {
  using Seconds = std::chrono::duration<double>;
  // A little short of a whole refresh, so that the cap never makes a synchronised frame miss its turn.
  constexpr double kShareOfRefresh = 0.95;
  std::this_thread::sleep_until(last_ + Seconds(kShareOfRefresh / refreshRate));
  const Clock::time_point now = Clock::now();
  return Seconds(now - std::exchange(last_, now)).count();
}
