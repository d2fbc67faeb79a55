/*
 * Turns a duration in seconds into countdown texts. PartsOf does the splitting and the range check
 * for all of them, and each method then chooses which parts to show and which to pad to two
 * digits.
 */
#include "foundation/text/Utility.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace {

constexpr double kMillisecondsPerSecond = 1000;

struct Parts {
  std::int64_t days, totalHours, hours, minutes, seconds;
};

Parts PartsOf(float seconds) {
  // Rounds to the millisecond, and the seconds below are then cut: 59.9996 counts as a full
  // minute, but 59.9 shows 59 seconds.
  const std::chrono::milliseconds duration(std::llround(seconds * kMillisecondsPerSecond));
  if (duration.count() < 0) throw std::out_of_range("a countdown cannot be negative");
  const auto days = std::chrono::floor<std::chrono::days>(duration);
  const std::chrono::hh_mm_ss rest(duration - days);
  // 90061 seconds are 1 day and a rest of 1 h 1 min 1 s; totalHours takes the day back in and is
  // 25.
  return {days.count(), (days + rest.hours()).count(), rest.hours().count(), rest.minutes().count(),
          rest.seconds().count()};
}

// Pads but never cuts, so 100 hours stay "100".
std::string TwoDigits(std::int64_t number) { return (number < 10 ? "0" : "") + std::to_string(number); }

}  // namespace

std::string Utility::GetWatchString(float seconds) {
  const Parts parts = PartsOf(seconds);
  return TwoDigits(parts.totalHours) + ":" + TwoDigits(parts.minutes) + ":" + TwoDigits(parts.seconds);
}

std::string Utility::GetTimeShortSting(float seconds) {
  const Parts parts = PartsOf(seconds);
  return (parts.minutes > 0 ? TwoDigits(parts.minutes) + ":" : "") + TwoDigits(parts.seconds);
}

std::string Utility::GetFullTimeSting(float seconds) {
  const Parts parts = PartsOf(seconds);
  std::string text;
  // A part that is 0 is left out in the middle too: 86405 seconds give "1d 5s ". The seconds are
  // always written.
  if (parts.days > 0) text += std::to_string(parts.days) + "d ";
  if (parts.hours > 0) text += std::to_string(parts.hours) + "h ";
  if (parts.minutes > 0) text += std::to_string(parts.minutes) + "m ";
  return text + std::to_string(parts.seconds) + "s ";
}

std::string Utility::GetTimeSting(float seconds) {
  const Parts parts = PartsOf(seconds);
  // Going from the largest part down leaves only durations below an hour for GetTimeShortSting.
  if (parts.days > 0) return std::to_string(parts.days) + "d " + std::to_string(parts.hours) + "h";
  if (parts.hours > 0) return std::to_string(parts.hours) + "h " + TwoDigits(parts.minutes) + "m";
  return GetTimeShortSting(seconds);
}
