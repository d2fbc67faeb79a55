/*
 * Checks which balls BallDealer hands out for a level, an attempt number and a colour count,
 * without entering a level scene. Deal draws a run of them from one dealer, so an index in the
 * result is a place in the order of dealing.
 */
#include "gameplay/chain/BallDealer.h"

#include <algorithm>
#include <vector>

#include "tests/support/TestRun.h"

namespace {

std::vector<BallRecipe> Deal(const LevelFields& level, int plays, int colors, int count) {
  BallDealer dealer(level, plays, colors);
  std::vector<BallRecipe> balls(count);
  std::ranges::generate(balls, [&] { return dealer.Next(); });
  return balls;
}

TEST(BallDealer, AScriptServesItsOwnAttemptAndShutsTheRatesOut) {
  const TestRun run;
  // The script has one row, for attempt 1: 100 gives ice, 203 a bird on colour 3 and 7 a burn
  // ball. Ball 5 lies past its end and stays plain despite the full rates, which do apply in
  // attempt 2.
  const LevelFields level{.fixLeveleData = {{100, 2, 203, 7, 308}}, .iceRate = 100, .stoneRate = 100, .iceLayers = 2};
  const auto balls = Deal(level, 1, 4, 6);
  EXPECT_EQ(balls[0].iceLayers, 2);
  EXPECT_EQ(balls[1].colorIndex, 2);
  EXPECT_TRUE(balls[2].scriptedBird && balls[2].colorIndex == 3);
  EXPECT_EQ(balls[3].type, BallType::BurnBall);
  EXPECT_TRUE(balls[4].web);
  EXPECT_TRUE(balls[5].type == BallType::NomalBall && balls[5].iceLayers == 0);
  EXPECT_EQ(Deal(level, 2, 4, 1)[0].type, BallType::StoneBall);
}

TEST(BallDealer, DrawnSpecialsAlternateAndNeverDisplaceAKeyOrLock) {
  const TestRun run;
  const auto burning = Deal({.iceRate = 1, .webRate = 100, .burnRate = 100}, 1, 3, 40);
  for (std::size_t i = 0; i < burning.size(); ++i) {
    EXPECT_EQ(burning[i].type, i % 2 == 0 ? BallType::BurnBall : BallType::NomalBall);
    EXPECT_FALSE(burning[i].web);
  }
  // In keyLockData 2 is a lock and 1 a key, which leaves only the middle ball free to become a
  // stone.
  const auto stony = Deal({.stoneRate = 100, .keyLockData = {2, 0, 1}}, 1, 3, 3);
  EXPECT_TRUE(stony[0].lock && stony[1].type == BallType::StoneBall && stony[2].key);
}

TEST(BallDealer, LaterAttemptsGetLongerRunsEvenWithOneColour) {
  const TestRun run;
  const LevelFields level{.sameColorRate = {0, 90}};
  const auto changes = [&](int plays, int colors) {
    auto balls = Deal(level, plays, colors, 2000);
    const auto sameColour = [](const BallRecipe& a, const BallRecipe& b) { return a.colorIndex == b.colorIndex; };
    // What unique keeps is one ball of each run: r r b b r has 3 runs and so 2 changes.
    return std::unique(balls.begin(), balls.end(), sameColour) - balls.begin() - 1;
  };
  EXPECT_GT(changes(1, 6), changes(5, 6) * 3 / 2);
  EXPECT_EQ(changes(5, 1), 0);
}

}  // namespace
