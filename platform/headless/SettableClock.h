#pragma once

#include <chrono>

#include "platform/system/Ticks.h"

// A device clock that moves only when told to. It starts at noon on 1 March 2024.
class SettableClock : public ClockPort {
 public:
  std::int64_t LocalTicks() override { return ticks_; }

  // Such as Set(std::chrono::year(2024) / 5 / 1, 10h + 20min).
  void Set(std::chrono::sys_days date, Ticks timeOfDay = {}) { ticks_ = TicksAt(date, timeOfDay); }
  // Such as Advance(24h); a negative span turns it back.
  void Advance(std::chrono::duration<double> span) { ticks_ += std::chrono::round<Ticks>(span).count(); }

 private:
  static constexpr std::int64_t TicksAt(std::chrono::sys_days date, Ticks timeOfDay) {
    return kTicksAt1970 + (date.time_since_epoch() + timeOfDay).count();
  }

  std::int64_t ticks_ = TicksAt(std::chrono::year(2024) / 3 / 1, std::chrono::hours(12));
};
