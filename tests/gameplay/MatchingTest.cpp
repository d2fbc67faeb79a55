/*
 * Fires shots into known rows and checks the row that is left, the score, the birds and the
 * sounds. Each test starts a level from a string, acts on it by shots or by destroying balls, lets
 * some seconds of game time pass and reads the row back. Timing matters in those that interfere
 * half-way through an insertion, a roll back or an explosion.
 */
#include <algorithm>

#include "engine/animation/Rig.h"
#include "engine/draw/SpriteRenderer.h"
#include "gameplay/birds/FeatherItem.h"
#include "gameplay/shot/ThrowBall.h"
#include "tests/gameplay/LevelTest.h"

namespace {

using MatchingTest = LevelTest;

TEST_F(MatchingTest, EachKindOfShotLeavesTheRowAndTheScoreItShould) {
  // Marks a row of the table that uses no booster; the loop hands it to UseBooster like the
  // others.
  constexpr BoosterType kNone = BoosterType::Count;
  // The target counts from the front, and the shot goes in behind it. Scores are written as sums
  // where they have parts: in "ybbrrbg" three reds give 150, the blues that then meet another 150,
  // and the reaction 100 on top. A burn ball gives 100 and each ball it burns 60.
  const struct {
    const char* what;
    const char* row;
    BoosterType booster;
    char color;
    int target;
    const char* left;
    int score;
  } cases[] = {
      {"no match", "rryy", kNone, 'r', 2, "rryry", 0},
      {"three at the front", "rryyb", kNone, 'r', 1, "yyb", 150},
      {"four, closing on a pair", "brrrby", kNone, 'r', 2, "bby", 210},
      {"a reaction and its combo", "ybbrrbg", kNone, 'r', 3, "yg", 150 + 150 + 100},
      {"two reactions", "gyybbrrbyv", kNone, 'r', 5, "gv", 3 * 150 + 200},
      {"ice is chipped, not matched", "yr*rb", kNone, 'r', 1, "yrrrb", 0},
      {"a web tears and its ball stays", "yr#rb", kNone, 'r', 1, "yrb", 100},
      {"a lock does not match", "yr?rb", kNone, 'r', 1, "yr?rrb", 0},
      {"a key opens the nearest lock", "y?b?gr!rv", kNone, 'r', 3, "y?bgv", 150},
      {"two keys take two locks", "y?b?gr!r!v", kNone, 'r', 3, "ybgv", 150},
      {"a stone that comes to lead rolls off", "rrSyb", kNone, 'r', 0, "yb", 150},
      {"a burn ball takes two on each side", "gvrbFyrbg", kNone, 'r', 4, "gvbg", 100 + 4 * 60},
      {"fire spreads by burn balls and spares stones", "gvSFrFybog", kNone, 'r', 3, "gSog", 2 * 100 + 4 * 60},
      {"a burned key is released", "g?vr!bFyrb", kNone, 'r', 4, "gvb", 100 + 4 * 60},
      {"a burned hole closes as a reaction", "yggrbFyrgv", kNone, 'r', 5, "yv", 340 + 150 + 100},
      {"multicolour takes both runs and scores twice", "ySrrb", BoosterType::Boost0, ' ', 1, "yb", 270},
      {"a destroyer closes a hole that matches", "yrrbrrg", BoosterType::Boost4, ' ', 3, "yg", 30 + 210},
      {"a fire ball flies on", "ybrgv", BoosterType::Boost5, ' ', 2, "ybv", 60},
      {"full colour spares ice and locks", "ryr*brgr?r", BoosterType::Boost6, ' ', 4, "yr*bgr?", 90},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    // A new level for every case, so neither score nor booster carries over.
    Start(test.row);
    Controller().UseBooster(test.booster);
    FireAndSettle(test.color, test.target);
    EXPECT_EQ(Row(), test.left);
    EXPECT_EQ(Score(), test.score);
    // -1 means that no insertion is still under way.
    EXPECT_EQ(Chain().throwBallCollitionIndex, -1);
  }
}

TEST_F(MatchingTest, AShotGoesInOnTheSideItHitsAndTheRowStaysJoined) {
  Start("rby");
  // A positive side is in front of the ball and a negative one behind it: the row becomes grby,
  // then grbyv, then grobyv.
  Fire('g', 0, 0.3f);
  game->RunFor(0.5);
  Fire('v', 3, -0.3f);
  game->RunFor(0.5);
  Fire('o', 2, 0.25f);
  game->RunFor(1.2);
  ASSERT_EQ(Row(), "grobyv");
  for (int i = 0; i + 1 < Chain().Count(); ++i) EXPECT_NEAR(Chain().Gap(i, i + 1), Chain().ballDiameter, 0.05) << i;
  EXPECT_FALSE(Controller().LastBall);
}

TEST_F(MatchingTest, AnInsertionFollowsItsBallsAndAlwaysEnds) {
  // Destroyed balls keep their index until the loop is over, so counting upwards takes neighbours
  // and skips none.
  const auto removeBalls = [](int first, int count) {
    for (int i = first; i < first + count; ++i) Destroy(Chain().Ball(i).GetObject());
  };
  const struct {
    int first;
    int count;
    const char* left;
  } cases[] = {{0, 2, "ygov"}, {3, 2, "rbyo"}, {0, 4, "ov"}, {0, 5, ""}};
  for (const auto& test : cases) {
    Start("rbygv");
    Fire('o', 3);
    // Five frames on, the shot is still on its way in and not yet counted in the chain: index 4 is
    // the violet ball, not the orange one.
    game->Step(5);
    removeBalls(test.first, test.count);
    game->RunFor(1.5);
    EXPECT_EQ(Row(), test.left);
    EXPECT_EQ(Chain().throwBallCollitionIndex, -1);
    EXPECT_FALSE(Controller().LastBall);
  }
}

TEST_F(MatchingTest, ARollBackFollowsItsHoleWhenBallsGoInFrontOfIt) {
  Start("vybbrrrrbg");
  Fire('r', 5);
  // Five reds go from eleven balls, which leaves vybb and bg with a hole between them. Losing the
  // violet ball then shifts every index by one, and the blues must still meet and match.
  ASSERT_TRUE(game->RunUntil([] { return Chain().Count() == 6; }));
  Destroy(Chain().Ball(0).GetObject());
  game->RunFor(2);
  EXPECT_EQ(Row(), "yg");
}

TEST_F(MatchingTest, ATunnelShieldsItsBallsAndNoOthers) {
  // The middle ball stands at point 100 and the balls are seven points apart, so the tunnel covers
  // indexes 2 to 4 and leaves the front ball open.
  Start("rbygvor", {.content = R"(<Tunnel path="0" from="93" to="108"/>)"});
  Fire('b', 3, 0);
  // The shot flew through the shielded ball without joining the row.
  EXPECT_EQ(Row(), "rbygvor");
  FireAndSettle('y', 0);
  EXPECT_EQ(Row(), "rybygvor");
}

TEST_F(MatchingTest, TheLastBirdClearsTheChainHoweverItIsFreed) {
  const struct {
    const char* how;
    const char* row;
    const char* elements;
    int target;
  } cases[] = {
      {"matched", "yr^rbgb", "", 1},
      {"burned", "gvr^Fbgyb", "", 3},
      // The stone carries a bird of the script's; the level's own sits on the blue ball.
      {"rolled off as a stone", "rrSyb^", "<LevelData>0,0,206,2,1,0,0,0,0,0</LevelData>", 1},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.how);
    Start(test.row, {.elements = test.elements});
    Fire('r', test.target);
    game->RunFor(0.6);
    EXPECT_TRUE(FeatherItem::Instance()->HasAllSaved());
    EXPECT_TRUE(AwaitPanel("UIComplete"));
    // Still one, even in the third case, whose row holds two birds.
    EXPECT_EQ(FeatherItem::Instance()->CurrentCount(), 1);
  }
}

TEST_F(MatchingTest, ABurnBallThatRollsOffTheStartExplodesOnce) {
  // The burn ball is the last of the row and so the first to reach the start when the chain runs
  // backwards.
  Start("rbF");
  SetSpeed(-3);
  Chain().SearchStopFromFront();
  game->RunFor(3);
  EXPECT_EQ(Row(), "");
  EXPECT_EQ(game->audio.Played("Sound/bomb"), 1);
}

TEST_F(MatchingTest, AShotIsSpentOnABurnBallThatIsExploding) {
  Start("gvrbFyrbg");
  const Ref<BallControl> burning = Chain().Ball(4);
  // Sets the burn ball off; the next shot is aimed at it while it is still burning.
  Fire('y', 4, 0);
  ASSERT_EQ(game->audio.Played("Sound/bomb"), 1);

  ASSERT_TRUE(game->RunUntil([] { return Controller().isUserCanThrowBall; }));
  TapAt(burning->GetObject().Position());
  game->Step();
  const Ref<ThrowBall> shot = Controller().LastBall;
  float highest = shot->GetObject().Position().y;
  ASSERT_TRUE(game->RunUntil([&] {
    // The chain lies above the shooter, so the height shows how far the shot came. It can be read
    // only while the shot exists.
    if (shot) highest = std::max(highest, shot->GetObject().Position().y);
    return !shot;
  }));
  ASSERT_TRUE(burning) << "the shot came too late";
  EXPECT_LT(highest, burning->GetObject().Position().y);
  game->RunFor(2.5);
  EXPECT_EQ(game->audio.Played("Sound/bomb"), 1);
  EXPECT_EQ(Row(), "gvbg");
}

TEST_F(MatchingTest, ABurningBallKeepsItsIceAndWebInSight) {
  Start("gvrb*Fy#rbg");
  Fire('y', 4, 0);
  game->RunFor(0.5);
  // The direct neighbours of the burn ball, one with ice and one with a web.
  for (const int i : {3, 5}) {
    SCOPED_TRACE(i);
    const BallControl& ball = Chain().Ball(i);
    ASSERT_TRUE(ball.isDestroying);
    EXPECT_FALSE(ball.sprite->GetObject().IsActiveInHierarchy());
  }
  EXPECT_TRUE(Chain().Ball(3).objIce->GetObject().IsActiveInHierarchy());
  EXPECT_TRUE(Chain().Ball(5).skeletonAnimationWeb->GetObject().IsActiveInHierarchy());
}

TEST_F(MatchingTest, AFreedStoneThatIsGoneBeforeTheHoleStillLetsTheLevelBeWon) {
  Start("rrS");
  const Ref<BallControl> stone = Chain().Ball(2);
  Fire('r', 1);
  // The reds are gone and the stone is rolling off by itself. It is destroyed before it arrives,
  // so the win cannot depend on its reaching the hole.
  ASSERT_TRUE(game->RunUntil([stone] { return stone->isSetToEndDestroy; }));
  Destroy(stone->GetObject());
  EXPECT_TRUE(AwaitPanel("UIComplete"));
}

TEST_F(MatchingTest, AShotPassesABallThatIsInNoChain) {
  Start("rbygv");
  // Halfway between the shooter and the front ball, out of every chain.
  const Ref<BallControl> stray = Chain().Ball(2);
  // Takes the ball out of the chain but leaves its object in the scene.
  Chain().RemoveBall(*stray);
  // The shooter stands at the origin, so half the front ball's position is the middle of the line
  // of fire.
  stray->GetObject().SetPosition(Chain().Ball(0).GetObject().Position() / 2.0f);
  FireAndSettle('o', 0);
  EXPECT_EQ(Row(), "robgv");
  EXPECT_TRUE(stray);
}

TEST_F(MatchingTest, LeftoverBirdsGoToPlainBallsAndAMissingOneDoesNotBlockTheWin) {
  Start("rr!S", {.elements = "<BirdData>0,0,1,1</BirdData>"});
  // Two birds are asked for, but only the first red is plain: the second has a key and the last
  // ball is a stone. One bird is placed and the other goes missing.
  EXPECT_EQ(Row(), "r^r!S");
  Fire('r', 0);
  EXPECT_TRUE(AwaitPanel("UIComplete"));
}

}  // namespace
