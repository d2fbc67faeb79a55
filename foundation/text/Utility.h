#pragma once

#include <string>

// Countdown texts. Each throws std::out_of_range for a negative duration.
class Utility {
 public:
  // "25:01:01": the hours do not wrap.
  static std::string GetWatchString(float seconds);
  // "02:05", or "05" below a minute. For durations below an hour.
  static std::string GetTimeShortSting(float seconds);
  // "1d 1h 1m 1s ", without the leading parts that are 0.
  static std::string GetFullTimeSting(float seconds);
  // The two leading parts: "1d 1h", "1h 02m", and below an hour as GetTimeShortSting.
  static std::string GetTimeSting(float seconds);
};
