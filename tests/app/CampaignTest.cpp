#include <gtest/gtest.h>

#include "tools/playtest/Campaign.h"

namespace {

// Every level can be won and every screen left, in the order a new player meets them, up to the tip at the end.
TEST(CampaignTest, AFreshSaveReachesTheLastLevelByTheScreensAlone) {
  const playtest::Report report = playtest::Campaign(1);
  EXPECT_EQ(report.Line(), "{\"open_levels\":173,\"errors\":0}\n");
  EXPECT_FALSE(report.Failed());
}

}  // namespace
