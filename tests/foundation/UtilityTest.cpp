/*
 * Checks the ways Utility writes a span of seconds against one table, so each row shows the same
 * time in three forms.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/text/Utility.h"

TEST(UtilityTest, EachCountdownHasItsOwnForm) {
  const struct {
    float seconds;
    const char *watch, *full, *leading;
  } cases[] = {
      {0, "00:00:00", "0s ", "00"},
      {5, "00:00:05", "5s ", "05"},
      {59.9996f, "00:01:00", "1m 0s ", "01:00"},
      {125, "00:02:05", "2m 5s ", "02:05"},
      {3599, "00:59:59", "59m 59s ", "59:59"},
      {3605, "01:00:05", "1h 5s ", "1h 00m"},
      {3725, "01:02:05", "1h 2m 5s ", "1h 02m"},
      {86405, "24:00:05", "1d 5s ", "1d 0h"},
      {90061, "25:01:01", "1d 1h 1m 1s ", "1d 1h"},
      {40 * 86400, "960:00:00", "40d 0s ", "40d 0h"},
  };
  for (const auto& [seconds, watch, full, leading] : cases) {
    EXPECT_EQ(Utility::GetWatchString(seconds), watch);
    EXPECT_EQ(Utility::GetFullTimeSting(seconds), full);
    EXPECT_EQ(Utility::GetTimeSting(seconds), leading);
  }
  EXPECT_EQ(Utility::GetTimeShortSting(1800), "30:00");
  EXPECT_THROW(Utility::GetWatchString(-1), std::out_of_range);
}
