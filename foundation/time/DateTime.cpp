/*
 * Keeps a moment as one count of ticks and derives the calendar values from it through the day
 * count of std::chrono. FromTicks and FromCalendar refuse what lies outside the years 1 to 9999,
 * and AddSeconds stops at those ends, while Now takes the clock's ticks as they come.
 */
#include "foundation/time/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "engine/core/Runtime.h"
#include "engine/ports/ClockPort.h"

namespace {

using namespace std::chrono;

constexpr std::int64_t kTicksPerSecond = ClockPort::kTicksPerSecond;
constexpr std::int64_t kTicksPerDay = DateTime::kSecondsPerDay * kTicksPerSecond;
constexpr int kSecondsPerMinute = 60;
constexpr int kLastYear = 9999;
constexpr sys_days kFirstDay = year(1) / January / 1;
// The tick just before 1 January of the year 10000.
constexpr std::int64_t kLastTick = (sys_days(year(kLastYear + 1) / January / 1) - kFirstDay).count() * kTicksPerDay - 1;

sys_days DayOf(std::int64_t ticks) { return kFirstDay + days(ticks / kTicksPerDay); }

bool Within(int value, int first, int last) { return value >= first && value <= last; }

}  // namespace

DateTime DateTime::Now() { return DateTime(CurrentPorts().clock.LocalTicks()); }

std::optional<DateTime> DateTime::FromTicks(std::int64_t ticks) {
  if (ticks < 0 || ticks > kLastTick) return std::nullopt;
  return DateTime(ticks);
}

std::optional<DateTime> DateTime::FromCalendar(int year, int month, int day, int hour, int minute, int second) {
  // The calendar types wrap large numbers round, so those are refused first.
  if (!Within(year, 1, kLastYear) || !Within(month, 1, 12) || !Within(day, 1, 31)) return std::nullopt;
  if (!Within(hour, 0, 23) || !Within(minute, 0, 59) || !Within(second, 0, 59)) return std::nullopt;
  // The parameter hides the chrono type year, hence the full name.
  const year_month_day date = std::chrono::year(year) / month / day;
  // Refuses days such as 30 February, which pass the range checks above.
  if (!date.ok()) return std::nullopt;
  const seconds sinceFirstDay = sys_days(date) - kFirstDay + hours(hour) + minutes(minute) + seconds(second);
  return DateTime(sinceFirstDay.count() * kTicksPerSecond);
}

int DateTime::Year() const { return static_cast<int>(year_month_day(DayOf(ticks_)).year()); }

int DateTime::DayOfYear() const {
  // 1 February is 31 days after 1 January and so gives 32.
  return static_cast<int>((DayOf(ticks_) - sys_days(year(Year()) / January / 1)).count()) + 1;
}

int DateTime::Second() const { return static_cast<int>(ticks_ / kTicksPerSecond % kSecondsPerMinute); }

DateTime DateTime::Midnight() const { return DateTime(ticks_ - ticks_ % kTicksPerDay); }

DateTime DateTime::AddSeconds(double seconds) const {
  constexpr auto kLongest = static_cast<double>(kLastTick);
  // Clamped before rounding, since llround has no defined result for a value beyond its type. With
  // both terms within kLastTick, the sum below also fits into 64 bits.
  const std::int64_t step = std::llround(std::clamp(seconds * kTicksPerSecond, -kLongest, kLongest));
  return DateTime(std::clamp<std::int64_t>(ticks_ + step, 0, kLastTick));
}

double DateTime::SecondsSince(DateTime earlier) const {
  // The ticks are subtracted as integers first: counts of present-day moments exceed 2^53, so a
  // double would lose their last ticks.
  return static_cast<double>(ticks_ - earlier.ticks_) / kTicksPerSecond;
}

int DateTime::WholeSecondsSince(DateTime earlier) const {
  // Clamped while still 64 bits wide, because an int holds only about 68 years of seconds.
  return static_cast<int>(
      std::clamp<std::int64_t>((ticks_ - earlier.ticks_) / kTicksPerSecond, 0, std::numeric_limits<int>::max()));
}
