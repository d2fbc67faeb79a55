/*
 * Reads and writes typed values over the plain ints and strings of the preferences. Readers check
 * what they find and fall back to a default, so callers need no checks of their own.
 */
#include "foundation/Stored.h"

#include <algorithm>
#include <cstdint>

#include "engine/services/Prefs.h"
#include "foundation/text/Parsing.h"

namespace stored {

std::string Key(std::string_view prefix, int number) { return std::string(prefix) + std::to_string(number); }

bool Flag(std::string_view key) { return Prefs::GetInt(key) == 1; }

void SetFlag(std::string_view key, bool set) { Prefs::SetInt(key, set); }

int InRange(std::string_view key, int lowest, int highest) {
  const int value = Prefs::GetInt(key, lowest);
  // With a range of 0 to 3, a stored 7 reads as 0, not as 3.
  return value >= lowest && value <= highest ? value : lowest;
}

bool ChangeCount(std::string_view key, int delta) {
  // Added in 64 bits, since the largest int plus 1 would overflow before it could be capped.
  const std::int64_t count = std::int64_t{Count(key)} + delta;
  if (count < 0) return false;
  Prefs::SetInt(key, static_cast<int>(std::min<std::int64_t>(count, kLargest)));
  return true;
}

std::optional<DateTime> Moment(std::string_view key) {
  // Text that is not a number counts as 0, and so as no moment.
  const std::int64_t ticks = ParseNumber<std::int64_t>(Prefs::GetString(key)).value_or(0);
  return ticks == 0 ? std::nullopt : DateTime::FromTicks(ticks);
}

std::int64_t Ticks(std::string_view key) {
  const auto moment = Moment(key);
  return moment ? moment->Ticks() : 0;
}

void SetMoment(std::string_view key, std::optional<DateTime> moment) {
  Prefs::SetString(key, std::to_string(moment ? moment->Ticks() : 0));
}

int SecondsUntilDeadline(std::string_view key) {
  const auto deadline = Moment(key);
  return deadline ? deadline->WholeSecondsSince(DateTime::Now()) : 0;
}

void ExtendDeadline(std::string_view key, int seconds) {
  const DateTime now = DateTime::Now();
  // Adding 60 seconds to a deadline 100 seconds ahead gives 160; to one already passed, 60.
  SetMoment(key, std::max(Moment(key).value_or(now), now).AddSeconds(seconds));
}

}  // namespace stored
