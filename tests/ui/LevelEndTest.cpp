/*
 * Plays levels to their end, by a loss, a quit or a win, and follows the panels that come after
 * it. Losses lead to the continue offer, paid for with gems or a video, and giving up or quitting
 * leads to the failed panel and a retry. Wins lead through the complete panel to the home screen
 * and on to the next level. Lives, gems, scores and counts of host calls are compared along the
 * way, often after taps that come too late or too early.
 */
#include <chrono>

#include "engine/core/Scene.h"
#include "engine/draw/Camera.h"
#include "engine/services/Prefs.h"
#include "foundation/GameManager.h"
#include "foundation/level/LevelDataManager.h"
#include "foundation/player/DataManager.h"
#include "foundation/player/LivesModel.h"
#include "foundation/player/PiggyBankModel.h"
#include "foundation/player/StarChestModel.h"
#include "foundation/time/DateTime.h"
#include "gameplay/controller/ControlOfPl.h"
#include "tests/ui/ScreenTest.h"
#include "tools/playtest/Player.h"
#include "ui/level/UIAddMovesAndBoosters.h"
#include "ui/manager/UIManager.h"

namespace {

class LevelEndTest : public ScreenTest {
 protected:
  void WinAtOnce() {
    game->PressKey(Key::P);
    game->RunFor(kSettle);
  }
  void Host(std::string method, std::string argument = {}) {
    // The step gives the game a frame to act on the message before the caller checks the result.
    game->SendHostMessage(std::move(method), std::move(argument));
    game->Step();
  }
  static int Lives() { return LivesModel::Instance().CurrentLives(); }
  static LevelDataManager& Levels() { return LevelDataManager::Instance(); }
};

TEST_F(LevelEndTest, ContinuesCostMoreEachTimeAndTheLeastAgainInTheNextAttempt) {
  StartLevel(AtLevel(5));
  // ChangeGemsCount takes a difference, so this sets the balance to 1360, just the sum of the five
  // prices: 100 + 160 + 320 + 390 + 390. The player is then left with none, which makes the later
  // tap on Play On open the store.
  DataManager::Instance().ChangeGemsCount(1360 - Gems());
  for (const int price : {100, 160, 320, 390, 390}) {
    Lose();
    const int before = Gems();
    EXPECT_TRUE(Shows(std::to_string(price)));
    Tap(TextId::PlayOn);
    EXPECT_EQ(Gems(), before - price);
    EXPECT_EQ(Top(), "");
    // A continue must give the player some time: the level may not be lost again within three
    // seconds.
    EXPECT_FALSE(AwaitPanel("UIAddMovesAndBoosters", 3));
  }
  EXPECT_EQ(Lives(), 5);

  Quit();
  Tap(TextId::Retry);
  Lose();
  Tap(TextId::PlayOn);
  EXPECT_EQ(Top(), "UIStore");
  UIManager::Instance().ClosePanel();
  // The continue panel still lies under the store, and its price has gone back from 390 to 100.
  EXPECT_TRUE(Shows("100"));
}

TEST_F(LevelEndTest, AVideoContinuesOnceALevel) {
  StartLevel(AtLevel(5));
  Host("NotifyVideoReady", "1");
  Lose();
  Tap(TextId::Watch);
  EXPECT_EQ(game->host.Called("saveParam 8"), 1);
  // Asking for the video does not continue the level; the panel waits until the host reports that
  // it was watched.
  EXPECT_EQ(Top(), "UIAddMovesAndBoosters");
  Host("NotifyVideoWatched");
  EXPECT_EQ(Top(), "");
  EXPECT_TRUE(ControlOfPl::Instance()->IsInPlay());
  Lose();
  EXPECT_FALSE(Shows(TextId::Watch));
}

TEST_F(LevelEndTest, TheVideoIsOfferedOnlyWhenReadyAndFifteenTimesADay) {
  StartLevel(AtLevel(5));
  const auto isOffered = [this] {
    // Closes and reopens the panel so that each answer reflects the state at that moment.
    UIManager::Instance().ClosePanel();
    Open(UIPanelType::UIAddMovesAndBoosters);
    return Shows(TextId::Watch);
  };
  EXPECT_FALSE(isOffered());

  Host("NotifyVideoReady", "1");
  const DateTime today = DateTime::Now();
  // The count is stored under a key made of the year and the day of the year. Starting at 14
  // leaves one video, and watching it reaches the limit of 15.
  Prefs::SetInt("add_by_video" + std::to_string(today.Year()) + std::to_string(today.DayOfYear()), 14);
  ASSERT_TRUE(isOffered());
  Tap(TextId::Watch);
  Host("NotifyVideoWatched");
  // Clears the count for the level, so that the refusal below can come only from the daily limit.
  UIAddMovesAndBoosters::levelVideoAddCardsTimes = 0;
  EXPECT_FALSE(isOffered());
  // A day later the key is a different one, so the count starts afresh.
  game->clock.Advance(std::chrono::hours(24));
  EXPECT_TRUE(isOffered());
}

TEST_F(LevelEndTest, GivingUpAsksTwiceTakesOneLifeAndLeadsToARetry) {
  // 500 gems would pay for a continue, so the late tap on Play On below would show in the balance
  // if it were accepted.
  StartLevel(AtLevel(5, {{"gems_count", 500}}));
  Host("NotifyVideoReady", "1");
  Lose();
  Tap(TextId::Watch);
  Tap(TextId::GiveUp);
  game->RunFor(1);
  EXPECT_TRUE(Shows(TextId::QuitCostsALife));
  EXPECT_EQ(Lives(), 5);

  // Whatever comes while it closes is too late.
  const int gems = Gems();
  // This tap confirms the warning and costs the life; the same tap repeated must not cost another.
  Tap(TextId::GiveUp);
  Tap(TextId::GiveUp);
  Tap(TextId::PlayOn);
  Host("NotifyVideoWatched");
  game->RunFor(0.5);
  TapNamed("Pause");
  ASSERT_TRUE(AwaitPanel("UIFailed", 60));
  EXPECT_EQ(Lives(), 4);
  EXPECT_EQ(Gems(), gems);
  EXPECT_EQ(game->host.Called("saveParam 40005"), 1);

  Levels().SetCurrentScore(70);
  Tap(TextId::Retry);
  AwaitRollIn();
  EXPECT_EQ(Levels().GetLevelPlayTimes(5), 2);
  EXPECT_EQ(Levels().CurrentScore(), 0);
  EXPECT_EQ(Lives(), 4);
}

TEST_F(LevelEndTest, APauseHoldsTheLevelAndAClosingPanelTakesNoTaps) {
  StartLevel(AtLevel(5));
  TapNamed("Pause");
  game->RunFor(600);
  Tap(TextId::Resume);
  // Resume is already closing the panel, so this tap must not lead to the menu or take a life.
  Tap(TextId::Menu);
  game->RunFor(3);
  EXPECT_EQ(Top(), "");
  EXPECT_EQ(Lives(), 5);
  EXPECT_EQ(Levels().CurrentScore(), 0);
  Lose();
}

TEST_F(LevelEndTest, QuittingTakesALifeUnreportedAndARetryNeedsAnother) {
  // Leaves a single life, so that quitting uses up the last one and the retry has none to start
  // with.
  StartLevel(AtLevel(5));
  while (Lives() > 1) LivesModel::Instance().SubtracALife();
  Levels().SetCurrentScore(150);
  Quit();
  EXPECT_EQ(Top(), "UIFailed");
  EXPECT_TRUE(Shows("150"));
  EXPECT_EQ(Lives(), 0);
  EXPECT_FALSE(ControlOfPl::Instance()->IsInPlay());
  EXPECT_EQ(game->host.Called("saveParam 40005"), 0);
  EXPECT_EQ(Played("lose"), 1);

  Tap(TextId::Retry);
  EXPECT_EQ(Top(), "UILives");
  UIManager::Instance().ClosePanel();
  TapNamed("Close");
  game->RunFor(2);
  EXPECT_EQ(Scene::Name(), "Menu");
}

TEST_F(LevelEndTest, ANewPlayerWinsTheFirstLevelByTapsAndItsStarsReachTheChest) {
  StartLevel({});
  playtest::Player player(playtest::Skill::Skilled, 1);
  // The condition also plays: the player acts each time RunUntil asks, until a panel opens.
  const auto playUntilAPanel = [&] {
    player.Act(*game);
    return !Top().empty();
  };
  ASSERT_TRUE(game->RunUntil(playUntilAPanel, 300));
  ASSERT_TRUE(AwaitPanel("UIComplete"));
  const int stars = Levels().GetLevelStarCount(1);
  EXPECT_GT(stars, 0);
  EXPECT_EQ(game->host.Called("saveParam 30001"), 2);

  Tap(TextId::Continue);
  AwaitRollIn();
  EXPECT_TRUE(Shows("Level 2"));
  EXPECT_EQ(StarChestModel::Instance().GetStarCount(), stars);
}

TEST_F(LevelEndTest, AWinShowsItsStarsAndKeepsABetterScoreThenGoesStraightOn) {
  // The win scores 20000, below the stored 31000, so both numbers must appear and the better one
  // must stay.
  StartLevel(AtLevel(2, {{"level_best_score2", 31000}, {"level_play_times2", 3}}));
  WinAtOnce();
  EXPECT_TRUE(Shows("Level 2") && Shows("20000") && Shows("31000"));
  EXPECT_EQ(game->host.Called("saveParam 3"), 1);
  game->RunFor(0.8);
  EXPECT_EQ(Played("pass_star2"), 1);
  EXPECT_EQ(Played("pass_star3"), 0);
  game->RunFor(2);
  EXPECT_THROW(TapNamed("Close"), std::runtime_error);  // the first levels lead only onward

  Tap(TextId::Continue);
  // The way on leads through the home screen, which then starts level 3 without a tap on Play.
  EXPECT_EQ(Scene::Name(), "Menu");
  AwaitRollIn();
  EXPECT_TRUE(Shows("Level 3"));
}

TEST_F(LevelEndTest, ARatingTakesThePlaceOfTheAdvertAndTheCrossLeadsHome) {
  StartLevel(AtLevel(7));
  WinAtOnce();
  ASSERT_TRUE(AwaitPanel("UIRateUs", 1));
  // This call is made after the win of level 2 in the test above; here the rating has come in its
  // place.
  EXPECT_EQ(game->host.Called("saveParam 3"), 0);
  EXPECT_EQ(Levels().GetLevelBestScores(7), 20000);

  UIManager::Instance().ClosePanel();
  game->RunFor(1);
  TapNamed("Close");
  game->RunFor(4);
  EXPECT_EQ(Scene::Name(), "Menu");
}

TEST_F(LevelEndTest, APromptDueJustAsThePanelIsLeftLeavesTheHomeScreenFree) {
  int left = 0;
  // The prompt is due a second after the panel has opened, which takes a fifth of that.
  for (int frames = 25; frames <= 32; ++frames) {
    SCOPED_TRACE(frames);
    StartLevel(AtLevel(7));
    game->PressKey(Key::P);
    game->Step(20);
    // Read while the button is uncovered. Tapping a point rather than the button lets the prompt
    // take the tap if it has come by then.
    const Vec2 onward = Camera::WorldToScreen(playtest::ButtonSaying(TextId::Continue)->GetObject().Position());
    game->Step(frames);
    game->Tap(onward);
    if (Scene::Name() != "Menu") continue;  // the prompt came first, and took the tap
    ++left;
    EXPECT_TRUE(GameManager::Instance()->canCoreGameRespond);
  }
  // Without this the test would pass even if the prompt came first on every pass and nothing was
  // checked.
  EXPECT_GT(left, 0);
}

TEST_F(LevelEndTest, EveryStarsCoinReachesThePiggyOnceHoweverSoonThePanelIsLeft) {
  for (const double seconds : {0.0, 0.9, 3.0}) {
    StartLevel(AtLevel(11));
    WinAtOnce();
    game->RunFor(seconds);
    Tap(TextId::Continue);
    game->RunFor(3);
    // Each pass starts afresh, so one win must bring the same 70 whether the coins had time to
    // land or not.
    EXPECT_EQ(PiggyBankModel::Instance().CurrentGems(), 70) << seconds;
  }
}

}  // namespace
