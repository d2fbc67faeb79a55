/*
 * Follows the lives through play, restarts and changes of the device clock. A life takes 1800
 * seconds to return and the cap starts at 5. State pairs the lives with the seconds gathered
 * towards the next, where -1 means that no timer runs.
 */
#include <limits>

#include "foundation/player/LivesModel.h"
#include "tests/foundation/ServicesTest.h"

namespace {

using namespace std::chrono_literals;

class LivesTest : public ServicesTest {
 protected:
  static LivesModel& Lives() { return LivesModel::Instance(); }
  // The lives, and the seconds towards the next.
  static std::pair<int, int> State() { return {Lives().CurrentLives(), Lives().passedSeconds}; }

  void StartAndLose(int lives) {
    Start();
    for (int lost = 0; lost < lives; ++lost) ASSERT_TRUE(Lives().SubtracALife());
  }
};

TEST_F(LivesTest, TimeAwayIsCreditedAtTheNextStart) {
  const struct {
    std::chrono::seconds away;
    std::pair<int, int> state;
  } cases[] = {
      {1799s, {2, 1799}}, {1800s, {3, 0}}, {3700s, {4, 100}}, {3h, {5, -1}}, {200 * 8760h, {5, -1}}, {-1h, {2, -1}},
  };
  for (const auto& [away, state] : cases) {
    StartAndLose(3);
    Restart(away);
    EXPECT_EQ(State(), state) << away.count();
    Restart(0s);
    EXPECT_EQ(Lives().CurrentLives(), state.first) << "credited twice after " << away.count();
  }
}

TEST_F(LivesTest, TicksCarryOnFromTheTimeAwayAndStopAtTheCap) {
  StartAndLose(3);
  // Noon on 1 March 2024 in ticks of 100 nanoseconds since the year 1.
  EXPECT_EQ(Saved("lives_last_used_time"), PrefValue("638448912000000000"));
  Restart(1900s);
  ASSERT_EQ(State(), std::pair(3, 100));
  Play(1699s);
  EXPECT_EQ(State(), std::pair(3, 1799));
  Play(11s);
  EXPECT_EQ(State(), std::pair(4, 10));
  // The 10 seconds in hand and 1780 away make 1790, so 20 more pass the mark and fill the cap.
  Restart(1780s);
  ASSERT_EQ(State(), std::pair(4, 1790));
  Play(20s);
  EXPECT_EQ(State(), std::pair(5, -1));
  EXPECT_EQ(Saved("lives_last_used_time"), PrefValue("0"));
}

TEST_F(LivesTest, ALossKeepsARunningTimerAndRestartsAStoppedOne) {
  StartAndLose(1);
  Play(10s);
  Lives().SubtracALife();
  EXPECT_EQ(State(), std::pair(3, 10));

  // Setting the clock back stops the timer, so the next loss must start it from the new time for
  // 30 minutes to earn exactly one life.
  Restart(-24h);
  Lives().SubtracALife();
  Restart(30min);
  EXPECT_EQ(State(), std::pair(3, 0));
}

TEST_F(LivesTest, NoLifeIsTakenAtZeroOrWhileUnlimited) {
  StartAndLose(5);
  EXPECT_FALSE(Lives().SubtracALife());
  // With a life in hand, the later refusal can come only from the unlimited time.
  Lives().AddLives(1);
  Lives().AddUnlimitedLivesTime(60);
  Lives().AddUnlimitedLivesTime(60);
  Restart(100s);
  EXPECT_EQ(Lives().GetUnlimitedLeftTime(), 20);
  EXPECT_FALSE(Lives().SubtracALife());

  run->clock.Advance(1min);
  EXPECT_TRUE(Lives().SubtracALife());
  Lives().AddUnlimitedLivesTime(60);
  // Time that has run out is not built upon: the new 60 seconds count from now.
  EXPECT_EQ(Lives().GetUnlimitedLeftTime(), 60);
}

TEST_F(LivesTest, TheCapRisesToEightAndBoundsEveryGift) {
  StartAndLose(2);
  for (const int cap : {6, 7, 8, 8}) {
    Lives().AddMaxLives();
    EXPECT_EQ(Lives().CurrentLives(), cap);
  }
  Restart(1s);
  // Adding this to the 8 lives held would overflow an int if it were summed before the cap is
  // applied.
  Lives().AddLives(std::numeric_limits<int>::max());
  EXPECT_EQ(State(), std::pair(8, -1));
}

}  // namespace
