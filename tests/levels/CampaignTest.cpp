/*
 * Checks the data of all committed levels against the rules that make the campaign playable, fair
 * and varied. Some tests judge each level by itself, while others walk the levels in ascending
 * order and remember when a feature or layout was last seen. The small Has functions decide
 * whether a level contains a feature, whether it comes at random through a rate or is placed by
 * the script.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "foundation/level/LevelFile.h"
#include "tests/support/CommittedLevels.h"

namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

// In a script cell the hundreds tell the wrapping and the last two digits the ball: 302 is colour
// 2 in a web, 6 a bare stone. An empty script has nothing, so the answer is false.
bool ScriptHas(const LevelFields& level, const std::function<bool(int)>& wanted) {
  return std::ranges::any_of(level.fixLeveleData, [&](const auto& row) { return std::ranges::any_of(row, wanted); });
}

bool HasIce(const LevelFields& level) {
  return level.iceRate > 0 || ScriptHas(level, [](int cell) { return cell / 100 == 1; });
}
bool HasWebs(const LevelFields& level) {
  return level.webRate > 0 || ScriptHas(level, [](int cell) { return cell / 100 == 3; });
}
bool HasStones(const LevelFields& level) {
  // Taking the remainder also finds a wrapped stone such as 106.
  return level.stoneRate > 0 || ScriptHas(level, [](int cell) { return cell % 100 == 6; });
}
bool HasBurnBalls(const LevelFields& level) {
  return level.burnRate > 0 || ScriptHas(level, [](int cell) { return cell % 100 == 7; });
}
bool HasLocks(const LevelFields& level) { return !level.keyLockData.empty(); }
bool HasBirds(const LevelFields& level) { return level.totalBirdCount > 0; }

TEST(Campaign, NoLevelInheritsAnythingFromThePreviousOne) {
  // Parsing starts from impossible values, so a field that a level file fails to set keeps its
  // mark and spoils the comparison.
  LevelFields stale{.lineCount = 2, .PlayerPos = {99, 99, 0}, .ChestPos = {99, 99, 0}, .starScores = {-1, -1, -1}};
  for (const CommittedLevel& level : CommittedLevels()) {
    for (int chain = 0; chain < LevelFields::kMaxChains; ++chain) {
      // Chains in use are marked with -1, which the file has to overwrite. Unused ones get 0,
      // since the file need not mention them.
      const int mark = chain < level.fields.lineCount ? -1 : 0;
      stale.ballCounts[chain] = stale.colorCounts[chain] = stale.startBallCounts[chain] = mark;
      stale.speeds[chain] = stale.startSpeeds[chain] = stale.finishPos[chain].x = stale.finishPos[chain].y = mark;
    }
    EXPECT_TRUE(ParseLevelFile(level.mapText, stale) == level.fields) << "level " << level.number;
  }
}

TEST(Campaign, EveryChainRollsInAndCanEarnAStar) {
  constexpr int kLeastScoreForABall = 30;
  for (const auto& [number, text, level, layout] : CommittedLevels()) {
    SCOPED_TRACE("level " + std::to_string(number));
    // Must stop the test on a mismatch, because the loop below indexes the paths by chain.
    ASSERT_EQ(level.lineCount, std::ssize(layout.paths));
    int balls = 0;
    for (int chain = 0; chain < level.lineCount; ++chain) {
      EXPECT_THAT(level.colorCounts[chain], AllOf(Ge(3), Le(6)));
      // At least one ball must remain to follow after the opening roll.
      EXPECT_THAT(level.startBallCounts[chain], AllOf(Ge(5), Le(level.ballCounts[chain] - 1)));
      // The opening chain may cover less than 60% of its path, which leaves the player room before
      // the hole.
      EXPECT_LT(level.startBallCounts[chain] * kBallDiameter, 0.6f * layout.paths[chain].LengthOfBezier);
      EXPECT_GT(level.speeds[chain], 0.02f);
      EXPECT_GT(level.startSpeeds[chain], level.speeds[chain]);
      balls += level.ballCounts[chain];
    }
    // At 30 points a ball, 100 balls put the first star below 3000.
    EXPECT_LT(level.starScores[0], balls * kLeastScoreForABall);
    EXPECT_LT(level.starScores[0], level.starScores[1]);
    EXPECT_LT(level.starScores[1], level.starScores[2]);
    // Equal neighbours count as sorted, so the next check demands that the rate rises at least
    // once.
    EXPECT_TRUE(std::ranges::is_sorted(level.sameColorRate));
    EXPECT_LT(level.sameColorRate.front(), level.sameColorRate.back());
  }
}

TEST(Campaign, SpecialBallsCanAllBeCleared) {
  constexpr int kKey = 1, kLock = 2, kIceLayersDrawn = 3;
  for (const auto& [number, text, level, layout] : CommittedLevels()) {
    SCOPED_TRACE("level " + std::to_string(number));
    const int balls = level.ballCounts[0];
    EXPECT_THAT(level.iceLayers, AllOf(Ge(HasIce(level) ? 1 : 0), Le(kIceLayersDrawn)));
    // Digits 0 to 5 are colours and must lie below the level's colour count. With four colours, 4
    // and 305 fail, while 6 and 7 are no colours and pass.
    EXPECT_FALSE(ScriptHas(
        level, [colours = level.colorCounts[0]](int cell) { return cell % 100 <= 5 && cell % 100 >= colours; }));

    int closedLocks = 0;
    for (const int mark : level.keyLockData) {
      // A lock adds one and a key takes one away. The marks 2, 0, 1 give 1, 1, 0 and pass; 1, 2
      // falls to -1 at once and fails.
      closedLocks += (mark == kLock) - (mark == kKey);
      EXPECT_GE(closedLocks, 0) << "a key comes before its lock";
    }
    EXPECT_EQ(closedLocks, 0);
    // A longer list would hold marks that no ball of the chain could carry.
    for (int chain = 0; chain < level.lineCount; ++chain)
      EXPECT_LE(std::ssize(level.keyLockData), level.ballCounts[chain]);

    if (!HasBirds(level)) continue;
    EXPECT_EQ(level.lineCount, 1);
    // Searches from the back for the last bird and turns the reverse iterator into an index: for
    // 0, 1, 0, 1, 0 that is 5 - 1 - 1 = 3. Without any bird mark it becomes -1, which the next
    // check rejects. Of 100 balls, the last bird must sit on one from 85 to 99.
    const auto last = level.birdData.rend() - std::find(level.birdData.rbegin(), level.birdData.rend(), 1) - 1;
    EXPECT_THAT(last, AllOf(Ge(balls * 85 / 100), Le(balls - 1)));
  }
}

TEST(Campaign, EachNoveltyComesAtItsLevelAndKeepsComingBack) {
  const struct {
    const char* name;
    bool (*has)(const LevelFields&);
    int earliest, latest;
  } novelties[] = {{"ice", HasIce, 4, 4},     {"birds", HasBirds, 1, 10},  {"stones", HasStones, 10, 10},
                   {"webs", HasWebs, 15, 15}, {"locks", HasLocks, 26, 26}, {"burn balls", HasBurnBalls, 31, 31}};
  constexpr int kLongestAbsence = 15;
  for (const auto& [name, has, earliest, latest] : novelties) {
    // Before the first appearance this is the latest level allowed for it; afterwards it moves 15
    // levels past the latest one seen. Ice in level 4 must return by level 19, or level 20 fails.
    // The levels must therefore be walked in ascending order.
    int due = latest;
    for (const CommittedLevel& level : CommittedLevels()) {
      ASSERT_LE(level.number, due) << name << " are overdue";
      if (!has(level.fields)) continue;
      ASSERT_GE(level.number, earliest) << name << " come too early";
      due = level.number + kLongestAbsence;
    }
  }
  EXPECT_EQ(CommittedLevels().front().fields.colorCounts[0], 3);
  EXPECT_EQ(CommittedLevels().back().fields.colorCounts[0], 6);
}

TEST(Campaign, IsVaried) {
  std::map<std::string, int> lastSeen;
  std::set<std::string> worlds;
  int twoChains = 0, tunnels = 0, bridges = 0;
  for (const auto& [number, text, level, layout] : CommittedLevels()) {
    // Asks with contains first, as the subscript would insert a zero for a new layout. A layout
    // used in level 5 may return in level 16 at the earliest.
    if (lastSeen.contains(layout.layout)) {
      EXPECT_GT(number - lastSeen[layout.layout], 10) << "level " << number << " repeats " << layout.layout;
    }
    lastSeen[layout.layout] = number;
    worlds.insert(layout.world);
    twoChains += level.lineCount == 2;
    tunnels += !layout.tunnels.empty();
    bridges += !layout.bridges.empty();
  }
  EXPECT_GE(lastSeen.size(), 40u);
  EXPECT_THAT(worlds, testing::UnorderedElementsAre("meadow", "beach", "desert", "frost", "volcano", "twilight"));
  EXPECT_GE(twoChains, 30);
  EXPECT_GE(tunnels, 25);
  EXPECT_GE(bridges, 8);
}

}  // namespace
