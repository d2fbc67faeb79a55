#include <gmock/gmock.h>

#include "platform/headless/RecordingSystem.h"
#include "platform/headless/SettableClock.h"
#include "platform/standins/StandInHost.h"
#include "platform/standins/StandInTimeServer.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using Lines = std::vector<std::string>;

Lines MessagesOfASecond(StandInHost& host) {
  Lines lines;
  for (int frame = 0; frame < 50; ++frame) {
    for (const HostMessage& each : host.Poll()) lines.push_back(each.object + "." + each.method + " " + each.argument);
  }
  return lines;
}

TEST(StandInHost, AnswersVideosAndPurchasesOnce) {
  RecordingSystem system;
  StandInHost host(system);
  EXPECT_THAT(MessagesOfASecond(host), ElementsAre("SystemNotify.NotifyVideoReady 1"));

  const std::pair<int, Lines> cases[] = {
      {8, {"SystemNotify.NotifyVideoWatched "}},
      {51, {"SystemNotify.NotifyItemBought 1"}},
      {62, {"SystemNotify.NotifyItemBought 12"}},
      {3, {}},
      {50, {}},
      {63, {}},
      {20001, {}},
  };
  for (const auto& [code, answers] : cases) {
    host.Call("velmora.Game", "saveParam", {code});
    EXPECT_EQ(MessagesOfASecond(host), answers) << code;
  }
  host.ReportResume(61);
  EXPECT_THAT(MessagesOfASecond(host), ElementsAre("SystemNotify.NotifyOnResume 61"));
  EXPECT_FALSE(host.WantsToQuit());
}

TEST(StandInHost, LogsCallsAndQuitsOnTheExitDialogOnly) {
  RecordingSystem system;
  StandInHost host(system);
  host.Call("velmora.Game", "setCurrentLevel", {2});
  host.Call("velmora.Game", "onUse", {"tool3", 1});
  EXPECT_FALSE(host.WantsToQuit());
  host.Call("velmora.Game", "saveParam", {2});
  EXPECT_TRUE(host.WantsToQuit());
  EXPECT_THAT(system.log, ElementsAre("host setCurrentLevel 2", "host onUse tool3 1", "host saveParam 2"));
}

TEST(StandInTimeServer, TellsTheDevicesTime) {
  SettableClock clock;
  clock.Set(2019y / 5 / 1, 10h + 20min + 30s + 900ms);
  EXPECT_EQ(clock.LocalTicks(), 636'923'028'309'000'000);
  EXPECT_EQ(StandInTimeServer(clock)("/game_config/get_config.php?package=163").body, "2019-05-01 10:20:30");
}

}  // namespace
