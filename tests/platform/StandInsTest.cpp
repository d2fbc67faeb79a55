/*
 * Tests the local replacements for outside services: the host app that shows videos and sells
 * items, the server that tells the time, and the server of advertisements. The host takes calls
 * and answers through messages that are polled frame by frame, while the two servers are plain
 * functions from a path to a response. Exact lists and logs are compared, so an extra answer fails
 * as much as a lacking one.
 */
#include <gmock/gmock.h>

#include "platform/files/DiskFiles.h"
#include "platform/headless/RecordingSystem.h"
#include "platform/headless/SettableClock.h"
#include "platform/standins/StandInAdServer.h"
#include "platform/standins/StandInHost.h"
#include "platform/standins/StandInTimeServer.h"
#include "tests/support/Folders.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using Lines = std::vector<std::string>;

// Polls fifty times, once a frame, so that delayed answers arrive too. A message becomes
// "object.method argument", and the space stays when the argument is empty, as after
// NotifyVideoWatched.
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

  // A purchase is answered with the code less 50: 51 gives 1 and 62 gives 12. 50 and 63 lie just
  // outside that range and get no answer. These empty cases also show that an earlier answer is
  // not sent twice.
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
  // The same number 2 that quits below through saveParam must do nothing here: method and argument
  // count together.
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
  // A tick is 100 nanoseconds, so 30.9 seconds make up the 309,000,000 at the end. The text below
  // cuts off the fraction and says 30, not 31.
  EXPECT_EQ(clock.LocalTicks(), 636'923'028'309'000'000);
  EXPECT_EQ(StandInTimeServer(clock)("/game_config/get_config.php?package=163").body, "2019-05-01 10:20:30");
}

TEST(StandInAdServer, AnswersTheFourFeedsWithPicturesOfItsOwnAndNothingElse) {
  DiskFiles files(BuildFolder() / "resources", {});
  const StandInAdServer server("http://ads.test", files);
  const std::pair<const char*, std::size_t> feeds[] = {{"/ad/get_games_from_cocos2d.php?id=0&lang=zh", 10},
                                                       {"/left_ad/left_ad.php?id=143&lang=en", 6},
                                                       {"/ad/new_more/new_more.php?lang=en&id=31", 10},
                                                       {"/newgame/bigad.php?id=1&lang=zh", 6}};
  for (const auto& [path, tokens] : feeds) {
    const HttpResponse answer = server(path);
    ASSERT_TRUE(answer.Ok()) << path;
    // Tokens are separated by asterisks, so ten tokens hold nine of them.
    EXPECT_EQ(std::ranges::count(answer.body, '*') + 1, std::ptrdiff_t(tokens)) << path;
    EXPECT_THAT(answer.body, testing::HasSubstr("market://details?id=net.tallowfern.")) << path;
  }
  // The feed answers without its query too, and its picture links begin with the address the
  // server was given, so they lead back to it. The next line fetches the picture named here.
  EXPECT_THAT(server("/ad/new_more/new_more.php").body, testing::StartsWith("http://ads.test/pictures/rocket-b.jpg*"));
  EXPECT_TRUE(files.DecodePicture(server("/pictures/rocket-b.jpg").body));
  EXPECT_TRUE(files.DecodePicture(server("/pictures/owl-icon.jpg").body));
  // A name it does not offer, a path that climbs out to a real kind of resource, a near miss of a
  // served name, no name, and an unknown page.
  for (const char* path : {"/pictures/owl-side.jpg", "/pictures/../../Map/level001.xml", "/pictures/rocket-big.png",
                           "/pictures/", "/other.php"}) {
    EXPECT_FALSE(server(path).Ok()) << path;
  }
}

}  // namespace
