/*
 * Adds the time zone's present offset to the system clock, so that the ticks show local time.
 */
#include "platform/system/DeviceClock.h"

#include <ctime>

#include "platform/system/Ticks.h"

std::int64_t DeviceClock::LocalTicks() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // tm_gmtoff counts seconds east of UTC, such as 3600 for UTC+1.
  const auto since1970 = now.time_since_epoch() + std::chrono::seconds(local.tm_gmtoff);
  return kTicksAt1970 + std::chrono::duration_cast<Ticks>(since1970).count();
}
