#pragma once

#include <cstdint>

// The device's own clock, which the player can set.
class ClockPort {
 public:
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;

  virtual ~ClockPort() = default;

  // The local date and time, in ticks of 100 ns since 1 January of year 1.
  virtual std::int64_t LocalTicks() = 0;
};
