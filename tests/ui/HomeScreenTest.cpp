/*
 * Checks what the home screen does on arrival and after a tap on Play. Saved values given to Start
 * set up each case, and Menu::nextAction, set right after Start, asks the screen to go straight on
 * to the next level. Stars in flight, a full chest or a piggy offer can delay or replace that
 * step, which the tests read from the scene's name and the top panel.
 */
#include "engine/core/Scene.h"
#include "foundation/level/LevelDataManager.h"
#include "foundation/player/LivesModel.h"
#include "foundation/player/StarChestModel.h"
#include "tests/ui/ScreenTest.h"
#include "ui/home/Menu.h"

namespace {

class HomeScreenTest : public ScreenTest {
 protected:
  // Level 4 has just been won with three stars.
  static PrefMap AfterAWin(int starsInChest) {
    return {{"open_level_count", 5}, {"LevelStar4", 3}, {"star_chest_star_count", starsInChest}};
  }
  static int Stars() { return StarChestModel::Instance().GetStarCount(); }
};

TEST_F(HomeScreenTest, AFirstStartShowsLevelOneAndReportsTheTestGroupOnlyOnce) {
  Start();
  EXPECT_TRUE(Shows("Level 1"));
  EXPECT_EQ(game->host.Called("setCurrentLevel 1"), 1);
  game->Restart();
  game->RunFor(1);
  // The two events are alternatives, so a sum of 1 after a restart means that one was sent, once.
  EXPECT_EQ(game->host.Called("onEvent level1_scale_1") + game->host.Called("onEvent level1_scale_1_2"), 1);
  EXPECT_EQ(Scene::Name(), "Menu");
}

TEST_F(HomeScreenTest, StarsFlyIntoTheChestBeforeTheNextLevelUnlessTheyFillIt) {
  const struct {
    int before;
    int after;
    int flown;
    // 2 + 3 leaves room in the chest, so the level starts; 19 + 3 stops at 20 and the player
    // stays; at 20 no star flies and the level's stars remain uncollected.
    const char* scene;
  } kCases[] = {{2, 5, 3, "Level"}, {19, 20, 3, "Menu"}, {20, 20, 0, "Menu"}};
  for (const auto& expected : kCases) {
    SCOPED_TRACE(expected.before);
    Start(AfterAWin(expected.before));
    Menu::nextAction = LevelNextAction::PopUpPlayPanel;
    game->RunFor(3);
    EXPECT_EQ(Stars(), expected.after);
    EXPECT_EQ(Played("level_star_show"), expected.flown);
    EXPECT_EQ(Played("star_chest_collect_3"), expected.flown / 3);
    EXPECT_EQ(LevelDataManager::Instance().IsStarCollected(4), expected.flown > 0);
    EXPECT_EQ(Scene::Name(), expected.scene);
  }
}

TEST_F(HomeScreenTest, StarsInTheAirAreCreditedOnceHoweverTheScreenIsLeft) {
  for (const double seconds : {0.1, 1.3, 1.6}) {
    SCOPED_TRACE(seconds);
    Start(AfterAWin(0));
    game->RunFor(seconds);
    ASSERT_LT(Stars(), 3);
    // A copy of the save taken in mid-flight, before Play credits the rest; starting from it later
    // must neither lose nor double a star.
    const PrefMap afterACrash = game->Saved();

    TapNamed("Play");
    EXPECT_EQ(Scene::Name(), "Level");
    EXPECT_EQ(Stars(), 3);
    game->Restart();
    game->RunFor(3);
    EXPECT_EQ(Stars(), 3);

    Start(afterACrash);
    game->RunFor(3);
    EXPECT_EQ(Stars(), 3);
  }
}

TEST_F(HomeScreenTest, PlayNeedsALifeAndALevel) {
  // 172 is the last level that starts; at 173 Play gives a message instead.
  Start(AtLevel(172));
  TapNamed("Play");
  EXPECT_EQ(Scene::Name(), "Level");

  Start(AtLevel(173));
  TapNamed("Play");
  EXPECT_TRUE(Shows(TextId::MoreLevelsSoon));

  Start(AtLevel(5));
  while (LivesModel::Instance().SubtracALife()) continue;
  TapNamed("Play");
  EXPECT_EQ(Top(), "UILives");
}

TEST_F(HomeScreenTest, ANewPiggyTakesThePlaceOfGoingStraightOnAndIsOfferedOnce) {
  Start({{"open_level_count", 10}});
  Menu::nextAction = LevelNextAction::PopUpPlayPanel;
  game->RunFor(2);
  EXPECT_EQ(Top(), "UIPiggyBank");
  game->Restart();
  game->RunFor(2);
  EXPECT_EQ(Top(), "");
}

}  // namespace
