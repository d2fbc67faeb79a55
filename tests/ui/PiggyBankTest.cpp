#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "foundation/player/PiggyBankModel.h"
#include "tests/ui/ScreenTest.h"

namespace {

class PiggyBankTest : public ScreenTest {
 protected:
  static PrefMap Saving(int gems) { return AtLevel(11, {{"piggy_gems", gems}}); }
  static PiggyBankModel& Piggy() { return PiggyBankModel::Instance(); }
  // With three stars, whose coins land within the time.
  void Win(PrefMap save) {
    StartLevel(std::move(save));
    game->PressKey(Key::P);
    game->RunFor(3.5);
  }
  // A bar of any kind, in the top panel.
  static bool ShowsABar() {
    return std::ranges::any_of(playtest::ShownInFront<Image>(), [](const Ref<Image>& image) {
      return image->sprite && image->sprite.Data().name.starts_with("ui/bar");
    });
  }
};

TEST_F(PiggyBankTest, ItIsForSaleOnceMoreThanHalfFull) {
  struct Case {
    int gems;
    TextId heading, caption;
    int requests;
  };
  for (const auto [gems, heading, caption, requests] : {Case{250, TextId::PiggyReadyToSave, TextId::Total, 0},
                                                        {251, TextId::GoodWork, TextId::Total, 1},
                                                        {500, TextId::MaxedOut, TextId::Full, 1}}) {
    SCOPED_TRACE(gems);
    Start(Saving(gems));
    game->RunFor(1);
    TapNamed("Piggy");
    ASSERT_TRUE(AwaitPanel("UIPiggyBank"));
    EXPECT_TRUE(Shows(heading) && Shows(caption) && Shows(std::to_string(gems)));
    Tap(TextId::Collect);
    EXPECT_EQ(game->host.Called("saveParam 62"), requests);
    EXPECT_EQ(Piggy().CurrentGems(), gems);
  }
}

TEST_F(PiggyBankTest, ADoubleTapPaysOutOnceAndUsesUpOnePiggy) {
  Start(Saving(310));
  game->RunFor(1);
  SetGems(5);
  TapNamed("Piggy");
  ASSERT_TRUE(AwaitPanel("UIPiggyBank"));
  for (int tap = 0; tap < 2; ++tap) Tap(TextId::Collect);
  for (int answer = 0; answer < 2; ++answer) game->SendHostMessage("NotifyItemBought", "12");

  ASSERT_TRUE(AwaitPanel("UISuccessful"));
  EXPECT_TRUE(Shows(TextId::PurchaseSuccessful) && Shows("You have got 310 Gems"));
  ASSERT_TRUE(AwaitPanel("", 2));
  EXPECT_EQ(Gems(), 315);
  EXPECT_EQ(Piggy().CurrentGems(), 0);
  EXPECT_EQ(Piggy().PiggyIndex(), 1);
  EXPECT_ANY_THROW(Named("Piggy"));  // the next one comes at a later level
}

TEST_F(PiggyBankTest, CoinsFillItAndThePanelOpensWhenItBecomesBuyableOrFull) {
  struct Case {
    int before, after;
    std::string top;
  };
  for (const auto& [before, after, top] : {Case{180, 250, "UIComplete"},
                                           {245, 315, "UIPiggyBank"},
                                           {300, 370, "UIComplete"},
                                           {450, 500, "UIPiggyBank"},
                                           {500, 500, "UIComplete"}}) {
    SCOPED_TRACE(before);
    Win(Saving(before));
    EXPECT_EQ(Piggy().CurrentGems(), after);
    EXPECT_EQ(Top(), top);
    EXPECT_TRUE(Shows(std::to_string(after)));
    EXPECT_EQ(Played("piggy_add_gems"), 3);
    EXPECT_FALSE(Scene::Find("RotateCoin"));
  }
}

// The piggy says how many gems it holds, and draws no gauge of them.
TEST_F(PiggyBankTest, NeitherTheWonLevelsPiggyNorItsPanelShowsAGauge) {
  Win(Saving(330));
  ASSERT_EQ(Top(), "UIComplete");
  EXPECT_TRUE(Shows("400"));
  EXPECT_FALSE(ShowsABar());
  TapNamed("Piggy");
  ASSERT_TRUE(AwaitPanel("UIPiggyBank"));
  EXPECT_TRUE(Shows("400"));
  EXPECT_FALSE(ShowsABar());
}

TEST_F(PiggyBankTest, APiggyNotYetSeenTakesNoCoinsNotEvenOnLeaving) {
  Win(AtLevel(9, {{"new_piggy0", 0}}));
  EXPECT_EQ(Piggy().GetStatus(), PiggyStatus::NewPiggy);
  EXPECT_TRUE(Shows(TextId::LevelCompleted));
  Tap(TextId::Continue);
  game->RunFor(1);
  EXPECT_EQ(Piggy().CurrentGems(), 0);
}

TEST_F(PiggyBankTest, BoughtOverAWonLevelItLeavesThatPanelWithNoStaleSavings) {
  Win(Saving(300));
  TapNamed("Piggy");
  ASSERT_TRUE(AwaitPanel("UIPiggyBank"));
  game->SendHostMessage("NotifyItemBought", "12");
  ASSERT_TRUE(AwaitPanel("UIComplete"));
  EXPECT_FALSE(Shows("370"));
  Tap(TextId::Continue);
  game->RunFor(1);
  EXPECT_EQ(Piggy().CurrentGems(), 0);
}

TEST_F(PiggyBankTest, BoughtWhileTheCoinsFlyItIsOwedOnlyTheCoinsInTheAir) {
  StartLevel(Saving(300));
  game->PressKey(Key::P);
  // The first coin has landed, the second is in the air, and the third has yet to start.
  ASSERT_TRUE(game->RunUntil([this] { return Played("piggy_add_gems") == 1; }, 5));
  game->SendHostMessage("NotifyItemBought", "12");
  game->RunFor(3);
  ASSERT_EQ(Piggy().PiggyIndex(), 1);
  Tap(TextId::Continue);
  game->RunFor(1);
  EXPECT_EQ(Piggy().CurrentGems(), PiggyBankModel::starGems[1]);
}

// Each star's coin sets off while the one before it is still in the air, so a piggy bought as the first coin lands
// refuses the third coin while the second has still to land; bought before the first coin lands, it is given that
// one first, and takes the third.
TEST_F(PiggyBankTest, ClosedAtAnyFrameAfterItIsBoughtTheNextPiggyGetsWhatStayingGivesIt) {
  struct Case {
    int saved;
    const char* boughtAfter;  // the first time this sound plays
    int staying;
  };
  for (const Case& test : {Case{245, "piggy_add_gems", 20}, {300, "pass_star1", 50}}) {
    SCOPED_TRACE(test.boughtAfter);
    // The purchase arrives with the first of the frames; coins may still be on their way after the last.
    const auto buyAndRun = [this, &test](int frames) {
      StartLevel(AtLevel(45, {{"piggy_gems", test.saved}}));
      game->PressKey(Key::P);
      const auto bought = [this, &test] { return Played(test.boughtAfter) == 1; };
      if (!game->RunUntil(bought, 5)) throw std::runtime_error("no coin has come");
      game->SendHostMessage("NotifyItemBought", "12");
      game->Step(frames);
      EXPECT_EQ(Piggy().PiggyIndex(), 1);
    };
    buyAndRun(150);
    ASSERT_EQ(Piggy().CurrentGems(), test.staying);
    ASSERT_FALSE(Scene::Find("RotateCoin"));

    for (int frames = 1; frames <= 110; ++frames) {
      SCOPED_TRACE(frames);
      buyAndRun(frames);
      game->Restart();
      game->Step();
      EXPECT_EQ(Piggy().CurrentGems(), test.staying);
    }
  }
}

}  // namespace
