#include "engine/core/Scene.h"
#include "foundation/level/LevelDataManager.h"
#include "foundation/player/LivesModel.h"
#include "gameplay/controller/ControlOfPl.h"
#include "tests/ui/ScreenTest.h"
#include "tools/playtest/Player.h"
#include "ui/level/Guide.h"

namespace {

class NewPlayerTest : public ScreenTest {
 protected:
  void DismissTheLesson() {
    ASSERT_TRUE(playtest::IsLessonShown());
    Tap(*Guide::Instance()->transformButtonHide);
    ASSERT_TRUE(game->RunUntil([] { return !playtest::IsLessonShown(); }, 2));
  }
  static int Lives() { return LivesModel::Instance().CurrentLives(); }
};

// From an empty save, with the host that a phone would have: a lesson, a win, a loss, a continue, a give-up and a
// retry, all by taps on what the screen shows.
TEST_F(NewPlayerTest, LearnsWinsLosesContinuesGivesUpAndTriesAgain) {
  Start({}, true);
  game->RunFor(1);
  TapNamed("Play");
  AwaitRollIn();
  DismissTheLesson();

  playtest::Player player(playtest::Skill::Skilled, 3);
  ASSERT_TRUE(game->RunUntil(
      [&] {
        player.Act(*game);
        return !Top().empty();
      },
      300));
  ASSERT_TRUE(AwaitPanel("UIComplete"));
  Tap(TextId::Continue);
  AwaitRollIn();
  EXPECT_TRUE(Shows("Level 2"));
  DismissTheLesson();

  Lose();
  EXPECT_EQ(Gems(), 0);
  Tap(TextId::Watch);
  ASSERT_TRUE(game->RunUntil([] { return Top().empty(); }, 1));
  EXPECT_TRUE(ControlOfPl::Instance()->IsInPlay());

  Lose();
  EXPECT_FALSE(Shows(TextId::Watch));
  Tap(TextId::GiveUp);
  Tap(TextId::GiveUp);
  ASSERT_TRUE(AwaitPanel("UIFailed", 60));
  EXPECT_EQ(Lives(), 4);

  Tap(TextId::Retry);
  AwaitRollIn();
  EXPECT_EQ(LevelDataManager::Instance().GetLevelPlayTimes(2), 2);
  DismissTheLesson();
  EXPECT_EQ(Lives(), 4);
  EXPECT_EQ(Scene::Name(), "Level");
}

}  // namespace
