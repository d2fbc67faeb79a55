/*
 * Checks how LevelDataManager records results, chooses levels and loads their files, and how
 * ABTest draws a group. Most expectations compare the whole save or the whole set of level fields,
 * so a stray write fails as surely as a missing one. RaiseCount objects watch the events from the
 * moment they are made.
 */
#include <stdexcept>

#include "foundation/level/ABTest.h"
#include "foundation/level/LevelDataManager.h"
#include "foundation/level/LevelFile.h"
#include "tests/foundation/ServicesTest.h"

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

using LevelProgressTest = ServicesTest;

TEST_F(LevelProgressTest, OnlyABetterResultIsStoredAndOnlyTheNewestWinOpensALevel) {
  Start({{"open_level_count", 9}, {"LevelStar3", 3}});
  LevelDataManager& levels = LevelDataManager::Instance();
  const RaiseCount openings(levels.actionOpenLevelChanged);
  // Taken after the start, so the keys that the start itself writes are already in it.
  PrefMap expected = run->Saved();

  // Level 3 already has three stars, so two change nothing. No stars on level 9 open nothing, and
  // a win on level 5 unlocks 6 but leaves the count at 9. Two stars on level 9, the newest, raise
  // it to 10.
  levels.SetLevelStarCount(3, 2);
  levels.SetLevelStarCount(9, 0);
  levels.SetLevelStarCount(5, 1);
  EXPECT_EQ(levels.OpenLevelsCount(), 9);
  levels.SetLevelStarCount(9, 2);
  for (const int score : {700, 300}) {
    levels.AddOneLevelPlayTimes(9);
    levels.SetLevelBestScores(9, score);
  }
  levels.AddOneLevelWinTimes(9);
  levels.SetPassedFirst(9);
  levels.SetStarCollected(9);
  run->Step();

  expected["open_level_count"] = 10;
  // merge skips keys that are already present, so the changed level count had to be assigned
  // separately.
  expected.merge(PrefMap{{"LevelStar5", 1},
                         {"LevelUnlock6", 1},
                         {"LevelStar9", 2},
                         {"LevelUnlock10", 1},
                         {"level_play_times9", 2},
                         {"level_best_score9", 700},
                         {"level_win_times9", 1},
                         {"level_passed_first9", 1},
                         {"level_star_collected_9", 1}});
  EXPECT_EQ(run->Saved(), expected);
  EXPECT_EQ(openings.times, 1);
}

TEST_F(LevelProgressTest, ChoosingALevelZeroesTheScoreAndSaysSo) {
  Start();
  LevelDataManager& levels = LevelDataManager::Instance();
  levels.SetCurrentScore(500);
  // Made after the score is set to 500, so the two raises come from the two choices, the second of
  // which repeats the level.
  const RaiseCount changes(*LevelDataManager::scoreChangeAction);
  levels.SetCurrentLevel(2);
  levels.SetCurrentLevel(2);
  EXPECT_EQ(levels.CurrentScore(), 0);
  EXPECT_EQ(changes.times, 2);
}

TEST_F(LevelProgressTest, AFileIsReadOncePerChangeOfLevelAndAFailureChangesNothing) {
  Start();
  LevelDataManager& levels = LevelDataManager::Instance();
  auto& files = run->files.replacedResources;
  files["Map/level012.xml"] = "<Root><StarScores>500,900,1500</StarScores></Root>";
  // The scores stand before the faulty element; were fields stored as they are read, 1,2,3 would
  // show up in the comparison below.
  files["Map/level013.xml"] = "<Root><StarScores>1,2,3</StarScores><KeyLockData>1,</KeyLockData></Root>";
  files["Map/level014.xml"] = std::nullopt;
  EXPECT_EQ(levels.GetLevelTargetScore(12, 2), 1500);
  EXPECT_THROW(levels.GetLevelTargetScore(12, 3), std::out_of_range);

  // Reading level 12 again would put this back to 1, so its survival proves that the file was not
  // read twice.
  levels.ballScale = 1.2f;
  const LevelFields twelfth = levels;
  EXPECT_THAT([&] { levels.TryParseLevelData(13); },
              ThrowsMessage<LevelFileError>(HasSubstr("Map/level013.xml: <KeyLockData>")));
  EXPECT_THAT([&] { levels.TryParseLevelData(14); }, ThrowsMessage<LevelFileError>(HasSubstr("Map/level014.xml")));
  levels.TryParseLevelData(174);
  levels.TryParseLevelData(12);
  EXPECT_EQ(static_cast<LevelFields>(levels), twelfth);

  files["Map/level014.xml"] = "<Root/>";
  // A failed level is tried again once its file is good. The empty file has no scores, so level
  // 12's 500 carries over.
  EXPECT_EQ(levels.GetLevelTargetScore(14, 0), 500);
  EXPECT_EQ(levels.ballScale, 1);
}

TEST_F(LevelProgressTest, ATestGroupIsDrawnFromTheClockOnce) {
  Start();
  EXPECT_EQ(ABTest::GetTestParam("even"), 1);
  // The clock now stands on an odd second, which draws 2. The first name keeps its 1 because its
  // group was saved.
  Restart(1s);
  EXPECT_EQ(ABTest::GetTestParam("even"), 1);
  EXPECT_EQ(ABTest::GetTestParam("odd"), 2);
  EXPECT_EQ(Saved("test_paramodd"), PrefValue(2));
}

}  // namespace
