/*
 * Drives the traffic between the services and the device's host in both directions. Static
 * SystemPorting calls must turn up in run->host.calls, while messages sent through Deliver must
 * end as requests on the recording frontend or as changes in the services and the save. Deliver
 * empties the request list each time, so an expectation sees just what its own message caused.
 */
#include "foundation/host/SystemNotify.h"
#include "foundation/host/SystemPorting.h"
#include "foundation/time/TimeManager.h"
#include "tests/foundation/ServicesTest.h"

namespace {

using testing::ElementsAre;
using Requests = std::vector<std::string>;

class HostBridgeTest : public ServicesTest {
 protected:
  void SetUp() override { Start(); }

  // What the message made the services ask of the panels.
  Requests Deliver(const std::string& method, const std::string& argument = {}) {
    run->SendHostMessage(method, argument);
    // The frame has no length, so handling a message moves no game time; the exact sum of 61
    // seconds expected after NotifyOnResume depends on that.
    run->Step(1, 0);
    return std::exchange(frontend->requests, {});
  }
};

TEST_F(HostBridgeTest, CallsKeepTheirShapeAndAFailingHostStopsNothing) {
  run->host.broken = true;
  SystemPorting::BuyItem(InAppPurchaseItem::gems1);
  SystemPorting::BuyItem(InAppPurchaseItem::piggyBank);
  SystemPorting::OpenVideoAd(VideoResquet::AddThreeMoves);
  SystemPorting::EnterLevel(1);
  SystemPorting::WinLevel(20);
  SystemPorting::FailedLevel(172);
  SystemPorting::SetCurrentLevel(4);
  SystemPorting::OnExchange("tool1", 3);
  SystemPorting::OnUse("tool6", 1);
  SystemPorting::OnReward("coins", 30);
  SystemPorting::OnEvent("seen");
  // A level is reported as its number on top of a base: entering 1 gives 20001, winning 20 gives
  // 30020, failing 172 gives 40172. Asking for a video makes two calls, the parameter and then the
  // statistic.
  EXPECT_THAT(run->host.calls,
              ElementsAre("saveParam 51", "saveParam 62", "saveParam 8", "sendStatistics video_AddThreeMoves",
                          "saveParam 20001", "saveParam 30020", "saveParam 40172", "setCurrentLevel 4",
                          "onExchange tool1 3", "onUse tool6 1", "onReward coins 30", "onEvent seen"));
  EXPECT_EQ(run->system.Logged("video_AddThreeMoves"), 1);
}

TEST_F(HostBridgeTest, AnyItemNumberEndsTheAdvertsAndAKnownOneIsCredited) {
  // 13 and 0 are whole numbers that match no item, so they end the adverts without a credit.
  // 4294967297 is 2^32 + 1 and would pass for item 1 if it were cut to 32 bits.
  const struct {
    const char* argument;
    Requests requests;
    bool endsAdverts;
  } cases[] = {
      {"1", {"credit 1"}, true},
      {" +11 ", {"credit 11"}, true},
      {"12", {"close piggy", "credit piggy"}, true},
      {"13", {}, true},
      {"0", {}, true},
      {"", {}, false},
      {"1x", {}, false},
      {"4294967297", {}, false},
  };
  for (const auto& [argument, requests, endsAdverts] : cases) {
    // A fresh save for each case, since a no_ads left by an earlier one would hide a failure.
    Start();
    EXPECT_EQ(Deliver("NotifyItemBought", argument), requests) << argument;
    EXPECT_EQ(Saved("no_ads") == PrefValue(1), endsAdverts) << argument;
  }
}

TEST_F(HostBridgeTest, AVideoPaysForWhatWasLastAskedWhileThatStillMakesSense) {
  EXPECT_EQ(Deliver("NotifyVideoWatched"), Requests{});
  EXPECT_THAT(run->host.calls, ElementsAre("sendStatistics video_watched_type_WinDoublePoints"));
  SystemPorting::OpenVideoAd(VideoResquet::AddThreeMoves);
  // The continue panel is closed, so nothing is paid, yet the request is kept: the same message
  // pays once the panel is open.
  EXPECT_EQ(Deliver("NotifyVideoWatched"), Requests{});
  frontend->continuePanelOpen = true;
  EXPECT_EQ(Deliver("NotifyVideoWatched"), Requests{"continue"});
  SystemPorting::OpenVideoAd(VideoResquet::GetOneLife);
  EXPECT_EQ(Deliver("NotifyVideoWatched"), Requests{"life"});
}

TEST_F(HostBridgeTest, ReportsThatHoldNoNumberAreDropped) {
  // The order matters: the empty text and "no" must leave the true set by "1" standing, and 2 is a
  // number that turns it off.
  for (const auto& [argument, ready] : {std::pair{"1", true}, {"", true}, {"no", true}, {"2", false}}) {
    Deliver("NotifyVideoReady", argument);
    EXPECT_EQ(*SystemNotify::isVideoReady, ready) << argument;
  }
  const DateTime before = TimeManager::Instance()->dateTime;
  // The clock moves by the last report alone, so 60, -500 and the word add nothing.
  for (const char* away : {"60", "-500", "long", "61"}) Deliver("NotifyOnResume", away);
  EXPECT_EQ(TimeManager::Instance()->dateTime, before.AddSeconds(61));
}

TEST_F(HostBridgeTest, TheHostIsShownTheBestAdvertThatHasLoaded) {
  EXPECT_EQ(Deliver("NotifyShowOurBigAd"), Requests{});
  frontend->moreGamesLoaded = true;
  EXPECT_EQ(Deliver("NotifyShowOurBigAd"), Requests{"more games"});
  // More games stay loaded here, so this shows the big advert going first.
  frontend->bigAdLoaded = true;
  EXPECT_EQ(Deliver("NotifyShowOurBigAd"), Requests{"big advert"});
}

}  // namespace
