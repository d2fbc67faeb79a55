/*
 * Tests the rating panel and the share button by tapping them on the home screen. Each case starts
 * a new game from a chosen save, taps twice where only one answer may count, then checks the
 * player's models against the calls the host received.
 */
#include "foundation/player/DataManager.h"
#include "foundation/player/ItemRateModel.h"
#include "tests/ui/ScreenTest.h"

namespace {

using playtest::ButtonNamed;
using RateAndShare = ScreenTest;

TEST_F(RateAndShare, AnAnswerCountsOnceAndOnlyAGoodOneLeadsToTheHost) {
  for (const auto& [answer, good] : {std::pair{"Stars1", 0}, {"Stars2", 0}, {"Stars3", 1}, {"Stars5", 1}}) {
    SCOPED_TRACE(answer);
    Start(AtLevel(7, {{"rate_good", 1}, {"rate_bad", 1}}));
    TapNamed("Rate");
    ASSERT_TRUE(AwaitPanel("UIRateUs", 1));
    TapNamed(answer);
    TapNamed(answer);
    ASSERT_TRUE(AwaitPanel("", 1));
    // Both tallies start at 1 and the second tap must add nothing: Stars3 leaves 2 good and 1 bad,
    // Stars1 leaves 1 and 2.
    EXPECT_EQ(ItemRateModel::Instance().GetUserGoodTimes(), 1 + good);
    EXPECT_EQ(ItemRateModel::Instance().GetUserBadTimes(), 2 - good);
    EXPECT_EQ(game->host.Called("saveParam 30"), good);
    EXPECT_FALSE(ButtonNamed("Rate"));
  }
}

TEST_F(RateAndShare, TheRateButtonWaitsForTheSeventhLevel) {
  Start(AtLevel(6));
  EXPECT_FALSE(ButtonNamed("Rate"));
}

TEST_F(RateAndShare, SharingPaysOnceOnEachListedLevel) {
  for (const auto& [level, shares] : {std::pair{1, 0}, {9, 0}, {10, 1}}) {
    SCOPED_TRACE(level);
    Start(AtLevel(level, {{"share_reward_1", 1}}));
    const int gems = DataManager::Instance().GetGemsCount();
    EXPECT_EQ(playtest::Says(ButtonNamed("Share")->GetObject(), "10"), shares == 1);
    TapNamed("Share");
    TapNamed("Share");
    EXPECT_EQ(DataManager::Instance().GetGemsCount(), gems + 10 * shares);
    EXPECT_EQ(game->host.Called("saveParam 1"), shares);
    // Once paid, the label no longer promises 10; on levels 1 and 9 it never did.
    EXPECT_FALSE(playtest::Says(ButtonNamed("Share")->GetObject(), "10"));
  }
}

}  // namespace
