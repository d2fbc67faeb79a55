/*
 * Drives single balls by hand to check their rolling picture and what they may do near the start
 * of a path.
 */
#include "engine/draw/SpriteRenderer.h"
#include "gameplay/ball/BallSprites.h"
#include "tests/gameplay/LevelTest.h"

namespace {

using BallTest = LevelTest;

TEST_F(BallTest, ItRollsAFrameForEachPointOfTravelEitherWay) {
  Start("y");
  auto& ball = Chain().BaseBall->Copy().Get<BallControl>();
  ball.convertSpeed = 1;
  ball.SetIndex(2);
  // Yellow is colour 2; its frames begin at picture 72. A step needs more than a whole frame of travel.
  const struct {
    float move;
    int picture;
  } moves[] = {{-1.5f, 72 + 35}, {2, 72}, {0.5f, 72}, {0.01f, 73}};
  // Left-over travel carries on from row to row: -1.5 steps back once and leaves -0.5, 2 more
  // makes 1.5 and one step on, then 0.5 + 0.5 is exactly 1 and not enough until 0.01 is added.
  for (const auto& move : moves) {
    ball.AnimationOfBall(move.move);
    EXPECT_EQ(ball.sprite->sprite, BallSprites::Instance()->sprites.at(move.picture)) << move.move;
  }
  Destroy(ball.GetObject());
}

TEST_F(BallTest, TheFirstPointsOfAPathHideABallAndTheFirstTenKeepItFromMatching) {
  Start("y");
  BallControl& ball = Chain().Ball(0);
  for (const int point : {4, 5, 9, 10}) {
    ball.SetPlace({point});
    ball.LocalUpdate(0.001f);
    EXPECT_EQ(ball.GetObject().IsActive(), point > 4) << point;
    EXPECT_EQ(ball.IsMatchable(), point > 9) << point;
  }
}

}  // namespace
