/*
 * Checks the game clock, which takes its time from a server once and then runs on game time, and
 * the features that depend on it: lives, stopwatches and the daily reward. The server's answer is
 * set before the run boots, since the clock asks at the start. A saved offset between device and
 * server is added to later answers, so the expected times are the server's plus that offset.
 */
#include <atomic>

#include "engine/core/Time.h"
#include "foundation/level/LevelDataManager.h"
#include "foundation/player/DailyLoginMode.h"
#include "foundation/player/LivesModel.h"
#include "foundation/time/TimeManager.h"
#include "tests/foundation/ServicesTest.h"
#include "tests/support/LoopbackServer.h"

namespace {

using namespace std::chrono_literals;

using GameClockTest = ServicesTest;

DateTime GameClock() { return TimeManager::Instance()->dateTime; }
bool Ready() { return TimeManager::Instance()->isNetworkTimeReady; }

TEST(DateTimeTest, CountsTicksFromYearOne) {
  EXPECT_EQ(DateTime::FromCalendar(1970, 1, 1)->Ticks(), 621355968000000000);
  const DateTime last = *DateTime::FromCalendar(2024, 12, 31, 23, 59, 58);
  EXPECT_EQ(std::tuple(last.Year(), last.DayOfYear(), last.Second()), std::tuple(2024, 366, 58));
  EXPECT_EQ(last.AddSeconds(2).DayOfYear(), 1);
  // A sum past the calendar's end is held at its last year instead of overflowing.
  EXPECT_EQ(last.AddSeconds(1e300).Year(), 9999);
}

TEST_F(GameClockTest, TheOffsetIsMeasuredOnceSoTheDeviceClockCannotMoveIt) {
  Install();
  run->clock.Advance(500ms);
  ServeTime("2024-03-01 04:00:00*other*fields");
  Boot();
  EXPECT_EQ(GameClock(), DateTime::Now());
  // The device shows 12:00:00.5 when the server says 04:00:00, which is 28800.5 s. What follows
  // the first asterisk is ignored.
  EXPECT_EQ(Saved("phone_net_time_delta"), PrefValue("28800.5"));

  ServeTime("2024-3-1 5:0:0\n");
  Restart(72h);
  // The new answer of 05:00:00 plus the saved 8 hours and half a second; the 72 hours by which the
  // device moved do not count.
  EXPECT_EQ(GameClock(), DateTime::FromCalendar(2024, 3, 1, 13)->AddSeconds(0.5));
}

TEST_F(GameClockTest, AnUnreadableAnswerChangesNothing) {
  Start();
  // Among these are a day that 2019 lacks, an hour past 23 and month 257, which would pass for
  // January if it were cut to a byte.
  for (const char* answer :
       {"", "<html>", "2019-05-01", "2019-05-01*10:20:30", "2019-05 10:20:30", "2019-05-01 10:20",
        "2019-02-29 10:20:30", "2019-257-01 10:20:30", "2019-05-01 24:00:00", "2019-05-01 1:x:3"}) {
    TimeManager::Instance()->ParseTime(answer);
    EXPECT_FALSE(Ready()) << answer;
  }
  EXPECT_EQ(GameClock(), DateTime::Now());
  EXPECT_EQ(Saved("phone_net_time_delta"), std::nullopt);
}

TEST_F(GameClockTest, OverRealHttpAnErrorIsRetriedAfterAMinuteAndGarbageIsNot) {
  for (const bool garbage : {false, true}) {
    // Atomic because the server's thread changes it, and declared before the server so that it
    // outlives the handler.
    std::atomic<int> asked = 0;
    const LoopbackServer server([&](httplib::Server& routes) {
      routes.Get("/game_config/get_config.php", [&](const httplib::Request& request, httplib::Response& response) {
        EXPECT_EQ(request.get_param_value("package"), "163");
        const bool first = ++asked == 1;
        response.status = first ? 503 : 200;
        response.set_content(garbage && !first ? "garbage" : "2019-05-01 10:20:30", "text/plain");
      });
    });
    // No game time passes while the network works.
    const auto await = [&](const std::function<bool()>& done) {
      // The limit is in real time, since frames of zero length would otherwise spin for ever if no
      // answer came.
      const auto limit = std::chrono::steady_clock::now() + 30s;
      while (!done() && std::chrono::steady_clock::now() < limit) run->Step(1, 0);
      return done();
    };
    Install({.run = {.timeServer = server.Address()}});
    Boot();
    ASSERT_TRUE(await([&] { return run->system.Logged("cannot reach the time server") == 1; }));
    // The retry is due after 60 s: at 59 there is still a single request, and the next second
    // sends another.
    Play(59s);
    EXPECT_EQ(run->http.requests.size(), 1u);
    EXPECT_FALSE(Ready());

    Play(1s);
    ASSERT_TRUE(await([&] { return garbage ? run->system.Logged("no date and time") == 1 : Ready(); }));
    Play(3min);
    // Three more minutes bring no third request, so an answer that arrived is final even when it
    // cannot be read.
    EXPECT_EQ(run->http.requests.size(), 2u);
    EXPECT_EQ(Ready(), !garbage);
    run.reset();  // lets go of its connection before the server stops
  }
}

TEST_F(GameClockTest, TheClockAndTheLivesRunOnGameTime) {
  Start();
  const DateTime start = GameClock();
  LivesModel& lives = LivesModel::Instance();
  lives.SubtracALife();
  Time::SetScale(0);
  Play(5s);
  EXPECT_EQ(GameClock(), start);

  Time::SetScale(10);
  run->Step(1, 0.25);
  EXPECT_EQ(GameClock(), start.AddSeconds(2.5));
  EXPECT_EQ(lives.passedSeconds, 1) << "at most one tick a frame";

  // So far into a run a float could no longer tell one frame from the next.
  Time::SetScale(4e6f);
  // One frame of 0.25 s at this scale is a million game seconds. Floats of that size lie 1/16
  // apart, so adding 0.02 to one would change nothing.
  run->Step(1, 0.25);
  Time::SetScale(1);
  run->Step(500, 0.02);
  // One tick from the first scaled frame, one from the huge frame and ten from the 500 frames,
  // which last 10 s.
  EXPECT_EQ(lives.passedSeconds, 12);
}

TEST_F(GameClockTest, AStopwatchRunsOnTheGameClockForAWeekAtMost) {
  Start();
  TimeManager& clock = *TimeManager::Instance();
  EXPECT_EQ(std::pair(clock.GetLeftBuidingDeltaTime(1, 2), clock.GetDailyTime()), std::pair(0.f, -1.f));
  clock.SetLeftBuidingDeltaTime(1, 2);
  Play(90s);
  run->GetRuntime().SetPaused(true);
  clock.SetLeftBuidingDeltaTime(1, 2);  // not while the game is in the background
  run->GetRuntime().SetPaused(false);
  EXPECT_EQ(clock.GetLeftBuidingDeltaTime(1, 2), 90);
  // The order of the two numbers matters: (2, 1) is another stopwatch, which was not started.
  EXPECT_EQ(clock.GetLeftBuidingDeltaTime(2, 1), 0);
  // A week is 604800 s. The second entry puts the clock 30 days before the start, and the time
  // passed then reads 0 and not a negative number.
  for (const auto& [days, seconds] : {std::pair{30, 604800.f}, {-60, 0.f}}) {
    clock.dateTime = clock.dateTime.AddSeconds(days * 86400.0);
    EXPECT_EQ(clock.GetLeftBuidingDeltaTime(1, 2), seconds) << days;
  }
}

class DailyRewardTest : public ServicesTest {
 protected:
  static DailyLoginMode& Daily() { return DailyLoginMode::Instance(); }

  // The device's clock stays where it is.
  void RestartAt(const std::string& serverTime) {
    // Comes before the restart, because the new run asks for the time as it boots.
    ServeTime(serverTime);
    Restart();
  }

  // With an offset of 3600 already saved, the game clock is an hour ahead of each server time
  // below.
  void SetUp() override { Start({{"open_level_count", 8}, {"phone_net_time_delta", "3600"}}); }
};

TEST_F(DailyRewardTest, NeedsTheNetworkTimeAndTheEighthLevel) {
  // -1 means that no reward can be told of yet, 0 that it is due now.
  EXPECT_EQ(Daily().GetNextBonusTime(), -1);
  RestartAt("2024-03-01 10:00:00");
  EXPECT_EQ(Daily().GetNextBonusTime(), 0);
  LevelDataManager::Instance().SetOpenLevelsCount(7);
  EXPECT_EQ(Daily().GetNextBonusTime(), -1);
  EXPECT_FALSE(Daily().CanPopUp());
}

TEST_F(DailyRewardTest, IsDueAgainAtTheGameClocksMidnight) {
  RestartAt("2024-03-01 22:30:00");
  Daily().SaveBonusTime();
  Restart(48h);
  // The server still says 22:30, so the game clock shows 23:30 and midnight is 1800 s away.
  EXPECT_EQ(Daily().GetNextBonusTime(), 1800) << "the device's clock does not count";
  RestartAt("2024-02-28 10:00:00");
  // A clock set back to before the last claim gives no reward.
  EXPECT_EQ(Daily().GetNextBonusTime(), -1);
  RestartAt("2024-03-01 22:59:58");
  EXPECT_EQ(Daily().GetNextBonusTime(), 2);
  Play(2s);
  EXPECT_EQ(Daily().GetNextBonusTime(), 0);
}

TEST_F(DailyRewardTest, TheWeekGoesRoundWhateverDaysAreMissed) {
  for (int claim = 0; claim < 8; ++claim) {
    // The claims fall on March 1, 4, 7 and so on to 22, with two days missed between them.
    RestartAt("2024-03-" + std::to_string(1 + 3 * claim) + " 10:00:00");
    EXPECT_EQ(Daily().GetNextBonusTime(), 0);
    // Nothing is saved before the first claim, which reads as 0; the eighth claim is back at 0.
    EXPECT_EQ(Saved("daily_login_bonus_index").value_or(0), PrefValue(claim % 7));
    Daily().SaveBonusTime();
    EXPECT_FALSE(Daily().CanPopUp());
  }
}

TEST_F(DailyRewardTest, ThePanelOpensByItselfAtMostTwiceADay) {
  RestartAt("2024-03-01 08:00:00");
  EXPECT_TRUE(Daily().CanPopUp());
  Daily().SavePopUpTime();
  // The panel opened at 08:00:00 server time. An earlier time and one a second short of twelve
  // hours keep it shut; exactly twelve hours let it open again.
  for (const auto& [time, opens] : {std::pair{"07:00:00", false}, {"19:59:59", false}, {"20:00:00", true}}) {
    RestartAt(std::string("2024-03-01 ") + time);
    EXPECT_EQ(Daily().CanPopUp(), opens) << time;
  }
}

}  // namespace
