#include "engine/core/Scene.h"
#include "foundation/level/LevelDataManager.h"
#include "foundation/player/BoosterModel.h"
#include "foundation/player/LivesModel.h"
#include "gameplay/birds/FeatherItem.h"
#include "gameplay/chain/MainStart.h"
#include "gameplay/controller/ControlOfPl.h"
#include "tests/ui/ScreenTest.h"

namespace {

using enum BoosterType;

// Once a level is decided, its pause and booster buttons answer no tap: no second life is spent on a quit, no booster
// is used up, and none is offered for sale.
class LevelOverTest : public ScreenTest {
 public:  // the states are named in a table
  // Level 7 has birds, and its first two boosters are unlocked.
  static constexpr int kLevel = 7;

  using ScreenTest::Lose;
  using ScreenTest::Quit;
  void GiveUp() {
    Lose();
    while (Top() == "UIAddMovesAndBoosters") {
      Tap(TextId::GiveUp);
      game->RunFor(kSettle);
    }
  }
  // Nothing is left to come, and every ball goes.
  void ClearTheChains() {
    for (const Ref<MainStart> chain : ControlOfPl::Instance()->SetOfLines) {
      chain->NumberOfBalls = 0;
      for (const Ref<BallControl> ball : chain->Balls()) Destroy(ball->GetObject());
    }
    game->RunFor(kSettle);
  }
  // Their feathers arrive, and every ball goes as soon as it comes; the chain has many still to come.
  void SaveTheBirds() {
    const int birds = LevelDataManager::Instance().totalBirdCount;
    for (int bird = 0; bird < birds; ++bird) FeatherItem::Instance()->FlyFeatherFrom({0, 0});
    game->RunFor(3);
    ASSERT_EQ(ControlOfPl::Instance()->SetOfLines.at(0)->Count(), 0);
    ASSERT_GT(ControlOfPl::Instance()->SetOfLines.at(0)->NumberOfBalls, 0);
  }

 protected:
  // Found in the level's display, whatever lies over it.
  void TapTheLevelsButton(std::string_view name) {
    Tap(*Scene::Find(name));
    game->RunFor(kSettle);
  }
  static int Stock(BoosterType type) { return BoosterModel::Instance().GetCount(type); }
};

TEST_F(LevelOverTest, ADecidedLevelsPauseAndBoosterButtonsDoNothing) {
  const std::pair<const char*, void (LevelOverTest::*)()> kCases[] = {
      {"lost, with the continue on offer", &LevelOverTest::Lose},
      {"lost, rolling out after giving up", &LevelOverTest::GiveUp},
      {"quit", &LevelOverTest::Quit},
      {"every chain cleared", &LevelOverTest::ClearTheChains},
      {"every bird saved, balls still to come", &LevelOverTest::SaveTheBirds},
  };
  for (const auto& [state, reach] : kCases) {
    SCOPED_TRACE(state);
    Start(AtLevel(kLevel));
    for (const auto& [type, stock] : {std::pair{Boost0, 1}, {Boost1, 0}}) {
      BoosterModel::Instance().ChangeCount(type, stock - Stock(type), false);
    }
    game->RunFor(1);
    TapNamed("Play");
    AwaitRollIn();
    (this->*reach)();
    const int lives = LivesModel::Instance().CurrentLives();

    for (const char* button : {"Pause", "Boost0", "Boost1"}) {
      SCOPED_TRACE(button);
      TapTheLevelsButton(button);
      EXPECT_NE(Top(), "UIPaused");
      EXPECT_NE(Top(), "UIBoosterBuy");
    }
    EXPECT_EQ(Stock(Boost0), 1);
    EXPECT_EQ(game->host.Called("onUse tool0 1"), 0);
    EXPECT_EQ(LivesModel::Instance().CurrentLives(), lives);
  }
}

}  // namespace
