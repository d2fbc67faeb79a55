/*
 * Drives the ball shooter of a small test level through simulated presses, moves, releases and
 * taps, then checks which ball sits in the mouth and which in reserve. Shots are detected by the
 * sounds played, so no test has to follow a flying ball. Start comes first in each test, because
 * it sets up the level whose controller is then questioned.
 */
#include "engine/draw/Camera.h"
#include "tests/gameplay/LevelTest.h"

namespace {

class ShooterTest : public LevelTest {
 protected:
  // The destroyer's balls are counted by remove_one, so both sounds are summed to prove that
  // nothing at all was fired.
  int Shots() const { return game->audio.Played("Sound/throw_ball") + game->audio.Played("Sound/remove_one"); }

  static constexpr Vec2 kOpenField{0, -2.5f};
};

TEST_F(ShooterTest, ItAimsWhileHeldFiresOnReleaseAndThenReloads) {
  Start("rby");
  const Ref<BallControl> next = Controller().BackUpBall;
  game->Press(Camera::WorldToScreen({-3, 0}));
  game->Step(5);
  game->Move(Camera::WorldToScreen(kOpenField));
  game->Step(5);
  EXPECT_NEAR(Controller().Player->Rotation(), -90, 0.01);
  EXPECT_EQ(Shots(), 0);

  // Over the top bar: a release there fires all the same, but a press there would not have aimed.
  game->Release({640, 10});
  game->RunFor(0.4);
  // This tap comes 0.4 seconds after the shot, before reloading is over, so the count must stay at
  // 1.
  TapAt(kOpenField);
  EXPECT_EQ(Shots(), 1);
  game->RunFor(1);
  EXPECT_EQ(Controller().MoveBall, next);
  EXPECT_FALSE(Controller().LastBall);
}

TEST_F(ShooterTest, ATapOnItSwapsEvenAfterABallWasReplacedInMidSwap) {
  Start("rby");
  const Ref<BallControl> next = Controller().BackUpBall;
  TapAt({0, 0});
  // Falls in the middle of the first swap and must be ignored; a second swap would bring the
  // original ball back.
  TapAt({0, 0});
  EXPECT_EQ(Controller().MoveBall, next);
  Controller().UseBooster(BoosterType::Boost4);
  const Ref<BallControl> destroyer = Controller().BackUpBall;
  game->RunFor(0.2);
  TapAt({0, 0});
  EXPECT_EQ(Controller().MoveBall, destroyer);
  EXPECT_EQ(Shots(), 0);
}

TEST_F(ShooterTest, APressWithAnEmptyMouthFiresNothing) {
  Start("rby");
  Destroy(Controller().MoveBall->GetObject());
  game->Step();
  TapAt(kOpenField);
  game->RunFor(1);
  EXPECT_EQ(Shots(), 0);
  EXPECT_FALSE(Controller().LastBall);
}

TEST_F(ShooterTest, ItLoadsScriptedColoursAndDropsOnesThatHaveGone) {
  // Each entry is a place among the colours still on the chain: with 1, 3 and 4 present, entry 2
  // gives 4 and entry 0 gives 1.
  Start("bbgv", {.elements = "<MouthBallData>2,0,0,0,0,0</MouthBallData>"});
  EXPECT_EQ(Controller().MoveBall->Index(), 4);
  EXPECT_EQ(Controller().BackUpBall->Index(), 1);
  FireAndSettle('b', 0);
  EXPECT_EQ(Controller().MoveBall->Index(), 3);
  EXPECT_EQ(Controller().BackUpBall->Index(), 3);
}

TEST_F(ShooterTest, TheDestroyerBringsFiveBallsWhetherOrNotTheMouthIsEmpty) {
  for (const bool justFired : {false, true}) {
    Start("rby");
    if (justFired) TapAt(kOpenField);
    Controller().UseBooster(BoosterType::Boost4);
    // Two taps more than the booster has balls, so a sixth destroyer shot would show.
    for (int shot = 0; shot < 7; ++shot) {
      game->RunFor(0.6);
      TapAt(kOpenField);
    }
    EXPECT_EQ(game->audio.Played("Sound/remove_one"), 5);
  }
}

}  // namespace
