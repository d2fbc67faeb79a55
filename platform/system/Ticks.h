#pragma once

#include <chrono>
#include <cstdint>

#include "engine/ports/ClockPort.h"

// The unit of the device's clock.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, ClockPort::kTicksPerSecond>>;

// What the clock reads at the start of 1 January 1970.
inline constexpr std::int64_t kTicksAt1970 =
    Ticks(std::chrono::sys_days() - std::chrono::sys_days(std::chrono::year(1) / 1 / 1)).count();
