/*
 * Plays levels to their end, by a win, a loss, a continue, giving up, quitting or a file that
 * cannot be loaded, and checks what is shown, saved and sent to the host. The tests build their
 * chains through LevelTest, then bring the ending on by speeding a chain up, moving it or
 * destroying its balls. Several of them wait for seconds on a panel that must not come.
 */
#include "engine/draw/Camera.h"
#include "foundation/level/LevelDataManager.h"
#include "foundation/player/LivesModel.h"
#include "gameplay/path/CurveCreator.h"
#include "tests/gameplay/LevelTest.h"
#include "tools/playtest/Screens.h"

namespace {

using namespace playtest;
using EndingTest = LevelTest;

TEST_F(EndingTest, AWinWaitsForEveryChainAndPaysForTheRestOfThePath) {
  Start("rr", {.elements = "<StarScores>100,200,9000</StarScores>", .twoChains = true});
  Fire('r', 0);
  // The first chain is cleared, but the second still has its balls.
  EXPECT_FALSE(AwaitPanel("UIComplete", 5));
  // The front ball stood at about point 113 of 182, and a ball is seven points long.
  EXPECT_EQ(Score(), 150 + 9 * 50);

  for (const Ref<BallControl> ball : Chain(1).Balls()) Destroy(ball->GetObject());
  ASSERT_TRUE(AwaitPanel("UIComplete"));
  EXPECT_EQ(game->host.Called("saveParam 30005"), 2);
  // At least 600 points are in, which passes 200 but is far from 9000, hence two stars.
  EXPECT_EQ(LevelDataManager::Instance().GetLevelStarCount(5), 2);
  EXPECT_EQ(LevelDataManager::Instance().OpenLevelsCount(), 6);
  EXPECT_TRUE(game->Saved().contains("level_passed_first5"));
}

TEST_F(EndingTest, AContinueAlwaysRollsBackAndFiresNoBall) {
  Start("rbygrbyg", {.twoChains = true});
  SetSpeed(0.03f);
  // The press is held through the loss and let go only once the panel is up, which must not count
  // as a shot.
  game->Press(Camera::WorldToScreen({2, 0}));
  Chain(1).BaseSpeed = 1;
  Lose();
  game->Release({0, 0});
  TapOn(*game, ButtonSaying(TextId::PlayOn)->GetObject());
  EXPECT_EQ(Chain().BaseSpeed, -0.35f);
  EXPECT_EQ(Chain(1).BaseSpeed, -0.03f);
  game->RunFor(8);
  EXPECT_TRUE(Controller().IsInPlay());
  EXPECT_EQ(game->audio.Played("Sound/throw_ball"), 0);
}

TEST_F(EndingTest, ALossWaitsForTheShotInFlightAndBeatsAWinThatComesWithIt) {
  Start("rrr", {.twoChains = true});
  Fire('r', 1);
  // The second chain's middle ball stands near point 100, so 90 more points carry it past the end,
  // at about 182, while the first chain's shot is still going in.
  Chain(1).OnlyMove(2, 90, -1, 0);
  game->RunFor(0.2);
  EXPECT_EQ(TopPanel(), "");
  ASSERT_TRUE(AwaitPanel("UIAddMovesAndBoosters"));
  // Neither chain has anything left to clear, yet the open offer to continue holds the win back
  // until it is answered.
  for (const Ref<BallControl> ball : Chain(1).Balls()) Destroy(ball->GetObject());
  EXPECT_FALSE(AwaitPanel("UIComplete", 8));
  EXPECT_FALSE(Controller().isUserCanThrowBall);

  TapOn(*game, ButtonSaying(TextId::PlayOn)->GetObject());
  EXPECT_TRUE(AwaitPanel("UIComplete"));
}

TEST_F(EndingTest, TheInsertionMarkerNeverLosesTheLevel) {
  // Under the end of the path.
  Start("r", {.elements = "<PlayerBase>7,0</PlayerBase>"});
  // The shot goes in a little short of the hole, and the marker that leads it two points further on, to the hole.
  MainStart& chain = Chain();
  const float target = static_cast<float>(chain.Path().PointCount()) - 2.5f;
  // Dividing the diameter by the point interval turns it into points. With 182 points the target
  // is 179.5, so the front ball goes to 172.5 and a shot in front of it lands on the target.
  chain.OnlyMove(0, target - chain.ballDiameter / chain.curvePointInterval - static_cast<float>(chain.Ball(0).c), -1,
                 0);
  Fire('o', 0, 0.3f);
  game->RunFor(2);
  EXPECT_EQ(Row(), "or");
  EXPECT_TRUE(Controller().IsInPlay());
}

TEST_F(EndingTest, GivingUpRollsEveryChainOut) {
  Start("rbySrbyg", {.twoChains = true});
  Lose();
  // The button has to be tapped twice before the failure panel comes.
  for (int tap = 0; tap < 2; ++tap) TapOn(*game, ButtonSaying(TextId::GiveUp)->GetObject());
  ASSERT_TRUE(AwaitPanel("UIFailed"));
  EXPECT_EQ(Row(0) + Row(1), "");
  EXPECT_EQ(game->host.Called("saveParam 40005"), 1);
  // Chains emptied by rolling out must not pass for cleared ones.
  EXPECT_FALSE(AwaitPanel("UIComplete", 8));
}

TEST_F(EndingTest, ALevelThatWasQuitIsNotWonByWhatWasStillUnderWay) {
  Start("yr^rb");
  Fire('r', 1);
  // By now the only bird has been freed and the win is on its way, so the pause falls in the
  // middle of it.
  game->RunFor(0.6);
  TapOn(*game, ButtonNamed("Pause")->GetObject());
  EXPECT_FALSE(AwaitPanel("UIComplete", 8));
  TapOn(*game, ButtonSaying(TextId::Menu)->GetObject());
  game->RunFor(8);
  TapOn(*game, ButtonNamed("Close")->GetObject());
  EXPECT_EQ(Scene::Name(), "Menu");
  EXPECT_EQ(game->host.Called("saveParam 30005"), 0);
}

TEST_F(EndingTest, ALevelThatCannotBeLoadedSaysWhyAndCostsNothing) {
  for (const std::string file : {"Map/level005.xml", "Content/LevelContent005.xml"}) {
    game.emplace(HeadlessOptions{.save = SaveAtLevel(5), .standIns = false});
    game->files.replacedResources[file] = "<Root";
    game->RunFor(1);
    TapOn(*game, ButtonNamed("Play")->GetObject());
    game->RunFor(2);
    EXPECT_EQ(Scene::Name(), "Menu");
    EXPECT_EQ(game->system.Logged("cannot load level 5"), 1);
    EXPECT_EQ(game->system.Logged(file), 1);
    EXPECT_EQ(LivesModel::Instance().CurrentLives(), 5);
    // Checks this game for errors before the next round replaces it.
    TearDown();
  }
}

}  // namespace
