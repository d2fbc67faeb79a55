/*
 * Checks how balls travel along the path: single steps, driven segments, overlaps, the opening
 * roll and speed effects. Most tests stand balls at exact points with StandAt, set a speed, run a
 * number of frames and compare Points with positions worked out by hand. The later ones run the
 * level as it comes and watch speeds, counts and sounds instead.
 */
#include "gameplay/path/CurveCreator.h"
#include "tests/gameplay/LevelTest.h"
#include "ui/manager/UIManager.h"

namespace {

class MovementTest : public LevelTest {
 protected:
  // Stands the balls at these points, ten points to a diameter.
  void StandAt(const std::vector<int>& points) {
    // One point is needed for each ball, front first, so the numbers fall.
    Start(std::string(points.size(), 'r'));
    Chain().ballDiameter = 1;
    for (int i = 0; i < Chain().Count(); ++i) Chain().Ball(i).SetPlace({points[i]});
  }

  // A ball's place is a whole point plus a fraction, and rounding the sum hides small float
  // errors: 44 + 0.9999 counts as 45.
  static std::vector<int> Points() {
    std::vector<int> points;
    for (const Ref<BallControl> ball : Chain().Balls())
      points.push_back(static_cast<int>(std::lround(ball->c + ball->t)));
    return points;
  }
};

TEST_F(MovementTest, SteppingAlongAPathWrapsClampsAndLeavesProbesAlone) {
  Start("r");
  BallControl& ball = Chain().Ball(0);
  ball.isSetToEndDestroy = true;
  CurveCreator& path = Chain().Path();
  path.SetOfPoints = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
  // With points one unit apart, 1.9 + 0.3 is place 2.2 and x 2.2. An x of -100 is what comes back
  // when the step gives no position on the path, as 2.2 + 0.9 does. A probe from 2.1 by -0.5 finds
  // x 1.6, but the ball keeps its point 2 and only its fraction changes.
  const struct {
    PathPlace from;
    float speed;
    bool probe;
    PathPlace to;
    float x;
  } cases[] = {
      {{1, 0.9f}, 0.3f, false, {2, 0.2f}, 2.2f}, {{2, 0.2f}, 0.9f, false, {3, 0.1f}, -100},
      {{2, 0.6f}, 1.5f, false, {2, 0.1f}, -100}, {{1, 0.2f}, -0.5f, false, {0, 0.7f}, -100},
      {{2, 0.1f}, -0.5f, true, {2, 0.6f}, 1.6f}, {{2, -0.5f}, 0.001f, true, {2, -0.499f}, 2},
  };
  for (const auto& test : cases) {
    ball.SetPlace(test.from);
    EXPECT_NEAR(path.GetNewVector(ball, test.speed, ball.t, ball.c, test.probe).x, test.x, 1e-5);
    EXPECT_EQ(ball.c, test.to.c);
    EXPECT_NEAR(ball.t, test.to.t, 1e-5);
  }
}

TEST_F(MovementTest, OnlyTheDrivenSegmentMovesUntilItReachesTheRest) {
  StandAt({60, 40, 30});
  Chain().BaseSpeed = 0.5f;
  Chain().SearchStopFromBack();
  game->Step(10);
  EXPECT_EQ(Points(), (std::vector{60, 45, 35}));
  // Ten frames bring the driven pair from 45 to 50, where it touches the ball at 60; the other ten
  // move all three by 5.
  game->Step(20);
  EXPECT_EQ(Points(), (std::vector{65, 55, 45}));

  StandAt({60, 40, 30});
  Chain().BaseSpeed = -1;
  Chain().SearchStopFromFront();
  game->Step(15);
  EXPECT_EQ(Points(), (std::vector{45, 35, 25}));
  // The last ball would stand at -1, so it has left the chain at the start of the path.
  game->Step(26);
  EXPECT_EQ(Points(), (std::vector{19, 9}));
}

TEST_F(MovementTest, AChainWhosePushedBallsHaveGoneMovesOn) {
  StandAt({60, 50, 30});
  Chain().BaseSpeed = 1;
  Chain().SearchStopFromBack();
  // The ball at 30 was the whole driven segment; without it the two in front must take over.
  Chain().RemoveBall(Chain().Ball(2));
  game->Step(5);
  EXPECT_EQ(Points(), (std::vector{65, 55}));
}

TEST_F(MovementTest, AnOverlapPushesTheRunInFrontOfIt) {
  // The last two are 9 points apart and need 10, so everything in front moves on by 1. A ball
  // beyond a gap, like the one at 80 below, is not pushed.
  StandAt({50, 40, 30, 21});
  Chain().GlobalNormalizeOfLine();
  EXPECT_EQ(Points(), (std::vector{51, 41, 31, 21}));
  StandAt({80, 40, 30, 21});
  Chain().GlobalNormalizeOfLine();
  EXPECT_EQ(Points(), (std::vector{80, 40, 31, 21}));
}

TEST_F(MovementTest, TheOpeningRollAlwaysHandsOver) {
  for (const char* elements :
       {"<StartBallCount1>0</StartBallCount1><Speed1>0.1</Speed1>", "<StartBallCount1>99</StartBallCount1>",
        "<StartBallCount1>2</StartBallCount1><Speed1>1.2</Speed1>", "<StartSpeed1>0</StartSpeed1>"}) {
    // Enter and not Start, because the opening roll itself is under test: no balls in it, more
    // than the row has, a normal speed as high as the opening one, and an opening speed of zero.
    Enter("rbyg", {.elements = elements, .level = 26, .twoChains = true});
    EXPECT_TRUE(game->RunUntil([] { return Controller().isUserCanThrowBall; })) << elements;
    // The lesson needs five balls.
    game->RunFor(0.1);
    EXPECT_EQ(Chain().BaseSpeed, Chain().saveBaseSpeed);
  }
}

TEST_F(MovementTest, NoBallIsMadeWhileAPanelIsOpen) {
  Enter("rbygrbygrbyg", {});
  // Three of the twelve balls are out, so the dealing is caught half-way.
  ASSERT_TRUE(game->RunUntil([] { return Chain().Count() == 3; }));
  UIManager::Instance().OpenPanel(UIPanelType::UIPaused);
  game->RunFor(3);
  EXPECT_EQ(Chain().Count(), 3);
  UIManager::Instance().ClosePanel();
  game->RunFor(3);
  EXPECT_EQ(Row(), "rbygrbygrbyg");
}

TEST_F(MovementTest, SpeedEffectsLastSevenSecondsAndSurviveARecoil) {
  for (const auto& [booster, speed] :
       {std::pair(BoosterType::Boost1, 0.02f), {BoosterType::Boost2, 0}, {BoosterType::Boost3, -0.04f}}) {
    Start("ybrrbg");
    SetSpeed(0.04f);
    Controller().UseBooster(booster);
    FireAndSettle('r', 2);
    EXPECT_EQ(Row(), "ybbg");
    EXPECT_EQ(Chain().BaseSpeed, speed);
    // With the 2.5 seconds of settling this makes 6.5 since the shot landed, and the effect still
    // holds; half a second later it is over.
    game->RunFor(4);
    EXPECT_EQ(Chain().BaseSpeed, speed);
    game->RunFor(0.5);
    EXPECT_EQ(Chain().BaseSpeed, 0.04f);
  }
}

TEST_F(MovementTest, ABonusIsCollectedWhenItsBallGoes) {
  // All the balls are red, so the one shot clears the row and takes the bonus whichever ball
  // carries it.
  Start("rrrrrr");
  BonuseCenter::Instance()->stopCreate = false;
  game->RunFor(36);
  EXPECT_EQ(game->audio.Played("Sound/get_bonus"), 0);
  FireAndSettle('r', 2);
  EXPECT_EQ(game->audio.Played("Sound/get_bonus"), 1);
}

}  // namespace
