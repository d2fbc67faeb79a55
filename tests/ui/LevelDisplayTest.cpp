/*
 * Checks the level's display: the star bar, the lessons, and the InGame flows that pause, restart
 * or leave. Most tests start a level through StartLevel, call a flow or tap the screen, and then
 * let the game run so that delayed effects can finish. The flows share the counter onceClick and
 * the global time scale, so several tests check both what happens at once and what has settled a
 * little later.
 */
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/draw/Camera.h"
#include "foundation/level/LevelDataManager.h"
#include "gameplay/ball/BallControl.h"
#include "gameplay/chain/MainStart.h"
#include "gameplay/controller/ControlOfPl.h"
#include "tests/ui/ScreenTest.h"
#include "ui/level/Guide.h"
#include "ui/level/InGame.h"
#include "ui/level/StarProgress.h"

namespace {

class LevelDisplayTest : public ScreenTest {
 protected:
  static LevelDataManager& Levels() { return LevelDataManager::Instance(); }
  static InGame& Flows() { return Scene::Find("CanvasUI")->Get<InGame>(); }
  static int Threshold(int star) { return Levels().GetLevelTargetScore(Levels().CurrentLevel(), star); }
};

TEST_F(LevelDisplayTest, StarsLightAboveTheirThresholdsAndWaitForEachOther) {
  StartLevel(AtLevel(5));
  const StarProgress& bar = *Scene::FindAll<StarProgress>().at(0);
  // A score equal to the first threshold lights nothing; a star needs at least a point more.
  Levels().SetCurrentScore(Threshold(0));
  EXPECT_EQ(*StarProgress::starCount, 0);
  Levels().SetCurrentScore(Threshold(1) + 1);
  EXPECT_EQ(Played("star_xp"), 2);

  // The score passes the third threshold at once, but the count stays at 2 for the moment and
  // reaches 3 within 2.5 seconds.
  Levels().SetCurrentScore(Threshold(2) * 2);
  EXPECT_EQ(*StarProgress::starCount, 2);
  game->RunFor(2.5);
  EXPECT_EQ(*StarProgress::starCount, 3);
  EXPECT_EQ(Played("star_xp"), 3);
  EXPECT_FLOAT_EQ(bar.progress->fillAmount, 1);

  Flows().ClickToReset();
  game->RunFor(1);
  EXPECT_EQ(*StarProgress::starCount, 0);
}

TEST_F(LevelDisplayTest, ALessonBlocksAllButItsTargetAndIsDismissedOnce) {
  const std::pair<int, TextId> kLessons[] = {
      {1, TextId::LessonMatch},  {2, TextId::LessonSwap}, {3, TextId::LessonDiscard}, {4, TextId::LessonIce},
      {10, TextId::LessonStone}, {15, TextId::LessonWeb}, {26, TextId::LessonKey},    {31, TextId::LessonFire},
  };
  for (const auto& [level, text] : kLessons) {
    SCOPED_TRACE(level);
    StartLevel(AtLevel(level));
    int dismissals = 0;
    const Subscription counter = Guide::actionGuideFinish->Subscribe([&] { ++dismissals; });
    // Kept for comparison: blocked taps must leave this ball loaded, and the tap on the target
    // must replace it.
    const Ref<BallControl> loaded = ControlOfPl::Instance()->MoveBall;

    game->Tap({20, 700});
    TapNamed("Pause");
    game->RunFor(300);
    EXPECT_TRUE(Shows(text));
    EXPECT_EQ(ControlOfPl::Instance()->MoveBall, loaded);

    const Object& target = *Guide::Instance()->transformButtonHide;
    Tap(target);
    // The second tap comes when the lesson has already been dismissed, and must not raise the
    // count of dismissals to 2.
    Tap(target);
    game->RunFor(1);
    EXPECT_FALSE(Guide::Instance()->IsValid());
    EXPECT_EQ(dismissals, 1);
    EXPECT_NE(ControlOfPl::Instance()->MoveBall, loaded);  // fired, or swapped
  }
}

TEST_F(LevelDisplayTest, ALessonHoldsTheChainsThroughAPanelThatComesAndGoesOverIt) {
  StartLevel(AtLevel(1));
  const MainStart& chain = *ControlOfPl::Instance()->SetOfLines.at(0);
  // One number for how far the first ball has come: it must not change while the lesson is up, and
  // must grow afterwards.
  const auto front = [&chain] { return chain.Ball(0).c + chain.Ball(0).t; };
  const float before = front();
  Open(UIPanelType::UIWinMovesWheel);
  TapNamed("Close");
  game->RunFor(3);
  ASSERT_TRUE(Guide::Instance()->IsValid());
  EXPECT_EQ(front(), before);

  Tap(*Guide::Instance()->transformButtonHide);
  game->RunFor(3);
  EXPECT_GT(front(), before);
}

TEST_F(LevelDisplayTest, ATapNearTheShooterEndsTheSwapLessonExactlyWhenItSwaps) {
  // The first two points lie about 47 from the shooter on the screen, the others about 59 and 56,
  // so the taps fall at different distances and in different directions.
  for (const Vec2 offset : {Vec2(0, 47), Vec2(-33, 33), Vec2(42, 42), Vec2(56, 0)}) {
    StartLevel(AtLevel(2));
    const ControlOfPl& level = *ControlOfPl::Instance();
    const Ref<BallControl> next = level.BackUpBall;
    game->Tap(Camera::WorldToScreen(level.Player->Position()) + offset);
    game->RunFor(1);
    // No radius is fixed here: a tap may swap or miss, but the lesson must end if the balls were
    // swapped and stay if they were not.
    EXPECT_EQ(level.MoveBall == next, !Guide::Instance()->IsValid()) << offset.x;
  }
}

TEST_F(LevelDisplayTest, ThePauseFlowStopsTimeUntilTheContinueFlow) {
  StartLevel(AtLevel(5));
  Flows().ClickToPause();
  // Called straight after the pause, the menu flow must change nothing: time still stands a second
  // later, and the scene is still the level at the end.
  Flows().ClickToMenu();
  game->RunFor(1);
  EXPECT_EQ(Time::Scale(), 0);

  Flows().ClickToPause();
  EXPECT_EQ(Flows().onceClick, 0);
  Flows().ClickToContinue();
  EXPECT_EQ(Time::Scale(), 1);
  // Time runs again at once, while onceClick is held for a moment longer and is back at 0 within
  // the next second.
  EXPECT_EQ(Flows().onceClick, 1);
  game->RunFor(1);
  EXPECT_EQ(Flows().onceClick, 0);
  EXPECT_EQ(Scene::Name(), "Level");
}

TEST_F(LevelDisplayTest, EachLeavingFlowRestartsTimeAndLoadsItsSceneAfresh) {
  const std::pair<void (InGame::*)(), const char*> kFlows[] = {
      {&InGame::ClickToReset, "Level"},   {&InGame::ClickToMenu, "Menu"},    {&InGame::ClickToLoseReset, "Level"},
      {&InGame::ClickToLoseMenu, "Menu"}, {&InGame::ClickToWinNext, "Menu"}, {&InGame::ClickToWinReset, "Level"},
      {&InGame::ClickToWinMenu, "Menu"},
  };
  for (const auto& [flow, scene] : kFlows) {
    StartLevel(AtLevel(5));
    // The score, the open panel and the stopped time are leftovers that each flow has to clear.
    Levels().SetCurrentScore(90);
    Open(UIPanelType::UIPaused);
    Time::SetScale(0);
    // A flow that reloads "Level" leaves the scene's name unchanged, so this reference to the old
    // InGame tells whether the scene was really replaced: it turns false once the object is gone.
    const Ref<InGame> old = Flows();
    (Flows().*flow)();
    game->RunFor(0.7);
    EXPECT_FALSE(old);
    EXPECT_EQ(Scene::Name(), scene);
    EXPECT_EQ(Top(), "");
    EXPECT_EQ(Levels().CurrentScore(), 0);
  }
}

TEST_F(LevelDisplayTest, ALossSetsTheGuardAndOnlyTheLoseFlowFreesIt) {
  StartLevel(AtLevel(5));
  // Nobody plays, so the level is lost by itself; after that the menu flow must no longer leave
  // it.
  ASSERT_TRUE(AwaitPanel("UIAddMovesAndBoosters", 600));
  Flows().ClickToMenu();
  game->RunFor(1);
  ASSERT_EQ(Scene::Name(), "Level");

  Flows().ToLose(-7);
  EXPECT_EQ(Flows().TextOfProgress->GetText(), "Progress: -7%");
  game->RunFor(0.7);
  EXPECT_EQ(Flows().onceClick, 0);
}

}  // namespace
