#pragma once

#include <compare>
#include <cstdint>
#include <optional>

// A date and time with no zone attached, counted in ticks of 100 ns since 1 January of year 1. Arithmetic stops at the
// ends of the years 1 to 9999.
class DateTime {
 public:
  static constexpr int kSecondsPerDay = 86400;

  // The device's own clock, which the player can set.
  static DateTime Now();
  // None for a moment that does not exist.
  static std::optional<DateTime> FromTicks(std::int64_t ticks);
  static std::optional<DateTime> FromCalendar(int year, int month, int day, int hour = 0, int minute = 0,
                                              int second = 0);

  std::int64_t Ticks() const { return ticks_; }
  int Year() const;
  int DayOfYear() const;  // from 1
  int Second() const;     // within the minute
  DateTime Midnight() const;

  [[nodiscard]] DateTime AddSeconds(double seconds) const;
  double SecondsSince(DateTime earlier) const;
  // Without the fraction; 0 when `earlier` is in fact later, and at most the largest int.
  int WholeSecondsSince(DateTime earlier) const;

  auto operator<=>(const DateTime&) const = default;

 private:
  explicit DateTime(std::int64_t ticks) : ticks_(ticks) {}

  std::int64_t ticks_;
};
