#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/time/DateTime.h"

// The kinds of value that the game keeps in the preferences. A save is not trusted: a value outside its range reads as
// if it were absent.
namespace stored {

inline constexpr int kLargest = std::numeric_limits<int>::max();

// The key of one of many: Key("LevelStar", 12) is "LevelStar12".
std::string Key(std::string_view prefix, int number);

// Set only when it holds exactly 1.
bool Flag(std::string_view key);
void SetFlag(std::string_view key, bool set = true);

// `lowest` is also the default.
int InRange(std::string_view key, int lowest, int highest);
inline int Count(std::string_view key) { return InRange(key, 0, kLargest); }
// Refuses, storing nothing, to take a count below 0. Stops at the largest int.
bool ChangeCount(std::string_view key, int delta);

// A moment is the decimal text of its ticks; "0" is none.
std::optional<DateTime> Moment(std::string_view key);
std::int64_t Ticks(std::string_view key);
void SetMoment(std::string_view key, std::optional<DateTime> moment);

// A deadline is a moment on the device's clock. Time added to one that has passed counts from now.
int SecondsUntilDeadline(std::string_view key);
void ExtendDeadline(std::string_view key, int seconds);

}  // namespace stored
