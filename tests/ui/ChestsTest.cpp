/*
 * Opens the level chest and the star chest through the home screen and checks when they are
 * offered and when they pay. The tests seed saved values, tap through the Open and Claim buttons
 * with the helpers, and compare gems and boosters before and after. The level chest has paid by
 * the time its panel is gone, whereas the star chest pays only when its flying gems have landed.
 * Buttons are tapped twice on the way, since a second tap must change nothing.
 */
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "foundation/player/BoosterModel.h"
#include "foundation/player/DataManager.h"
#include "foundation/player/LevelChestModel.h"
#include "foundation/player/StarChestModel.h"
#include "tests/ui/ScreenTest.h"
#include "ui/widgets/GameItems.h"
#include "ui/widgets/OnlyOneGuide.h"

namespace {

using playtest::ButtonNamed;
using playtest::ButtonSaying;

class Chests : public ScreenTest {
 protected:
  static int Gems() { return DataManager::Instance().GetGemsCount(); }
  static int Stock(BoosterType booster) { return BoosterModel::Instance().GetCount(booster); }

  void AwaitButton(TextId caption) {
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_TRUE(game->RunUntil([caption] { return static_cast<bool>(ButtonSaying(caption)); }));
    // Lets the button come to rest before anything taps it.
    game->RunFor(kSettle);
  }

  // Up to the claim button, with a double tap on the way.
  void OpenChest(std::string_view widgetButton) {
    TapNamed(widgetButton);
    AwaitButton(TextId::Open);
    Tap(TextId::Open);
    Tap(TextId::Open);
    AwaitButton(TextId::Claim);
  }

  void ClaimTwice() {
    Tap(TextId::Claim);
    Tap(TextId::Claim);
    // The panel has to be gone, not just covered, before the caller goes on.
    ASSERT_TRUE(game->RunUntil([] { return Top().empty(); }, 1));
    game->RunFor(kSettle);
  }
};

TEST_F(Chests, TheLevelChestIsOfferedOnlyAtAnUnopenedTenthLevel) {
  const struct {
    int level;
    int opened;
    bool offered;
    const char* next;
  } cases[] = {
      {1, 0, false, "Level 10"}, {10, 0, true, "Level 20"}, {11, 0, false, "Level 20"}, {10, 1, false, "Level 20"}};
  for (const auto& [level, opened, offered, next] : cases) {
    SCOPED_TRACE(level);
    Start(AtLevel(level, {{"level_chest_opened_1", opened}}));
    EXPECT_EQ(static_cast<bool>(ButtonNamed("OpenLevelChest")), offered);
    EXPECT_TRUE(Shows(next));
  }
}

TEST_F(Chests, TheLevelChestPaysOnceAtTheClaim) {
  Start(AtLevel(20));
  const int gems = Gems();
  const int stock = Stock(BoosterType::Boost0);
  OpenChest("OpenLevelChest");
  EXPECT_EQ(Played("chest_open"), 3);
  EXPECT_TRUE(Shows("+30"));
  // The reward is on show, but nothing has been paid before the claim.
  EXPECT_EQ(Gems(), gems);

  ClaimTwice();
  EXPECT_EQ(Gems(), gems + 30);
  EXPECT_EQ(Stock(BoosterType::Boost0), stock + 2);
  EXPECT_FALSE(ButtonNamed("OpenLevelChest"));
  // A restart shows that the opened chest was saved, not just hidden on this screen.
  game->Restart();
  game->Step();
  EXPECT_FALSE(ButtonNamed("OpenLevelChest"));
}

TEST_F(Chests, GoingStraightOnStopsAtALevelChestThatIsDue) {
  // With a full star chest no stars fly, and the home screen decides at once.
  const struct {
    int opened;
    int starsInChest;
  } kCases[] = {{0, 0}, {0, 20}, {1, 0}};
  for (const auto [opened, starsInChest] : kCases) {
    SCOPED_TRACE(testing::Message() << "opened " << opened << ", stars " << starsInChest);
    // Level 19 is won here, so level 20 comes next, and its chest is number 2.
    StartLevel(AtLevel(19, {{"level_chest_opened_2", opened}, {"star_chest_star_count", starsInChest}}));
    game->PressKey(Key::P);
    AwaitButton(TextId::Continue);
    Tap(TextId::Continue);
    game->RunFor(3);
    // With the chest already opened there is nothing to stop for, and the next level starts
    // without the home screen.
    if (opened) {
      EXPECT_EQ(Scene::Name(), "Level");
      continue;
    }
    EXPECT_EQ(Scene::Name(), "Menu");
    ASSERT_EQ(Top(), "UIChestOpen");
    AwaitButton(TextId::Open);
    Tap(TextId::Open);
    AwaitButton(TextId::Claim);
    ClaimTwice();
    EXPECT_TRUE(LevelChestModel::Instance().IsOpened(2));
    // Opening the chest of level 20 leaves that of level 10 as it was.
    EXPECT_FALSE(LevelChestModel::Instance().IsOpened(1));
    TapNamed("Play");
    EXPECT_EQ(Scene::Name(), "Level");
  }
}

TEST_F(Chests, TheStarChestPaysOnceWhenItsGemsHaveLandedAndIsNotOfferedMeanwhile) {
  Start(AtLevel(9, {{"star_chest_star_count", 20}}));
  const int gems = Gems();
  EXPECT_TRUE(Shows(TextId::OpenTheChest));
  OpenChest("OpenStarChest");
  ClaimTwice();
  // The claim only sends the gems off, so the count has not moved yet, though the chest is no
  // longer offered.
  EXPECT_EQ(Gems(), gems);
  EXPECT_FALSE(ButtonNamed("OpenStarChest"));
  EXPECT_FALSE(Shows(TextId::OpenTheChest));

  game->RunFor(3);
  EXPECT_EQ(Played("gold_coin_collect"), 8);
  EXPECT_TRUE(Shows("0/20"));
  // The 55 gems are paid once. The restart below would show a second payment, or one that was not
  // saved.
  EXPECT_EQ(Gems(), gems + 55);
  game->Restart();
  game->Step();
  EXPECT_EQ(Gems(), gems + 55);
  EXPECT_EQ(game->host.Called("onReward tool0 1"), 1);
}

TEST_F(Chests, LeavingWhileTheGemsFlyPaysNothingAndTheChestIsOfferedAgain) {
  for (const bool quit : {false, true}) {
    SCOPED_TRACE(quit ? "the game is closed" : "a level is started");
    Start(AtLevel(9, {{"star_chest_star_count", 20}}));
    const int gems = Gems();
    OpenChest("OpenStarChest");
    ClaimTwice();
    // Both ways out come while the gems are still in the air.
    quit ? game->Restart() : TapNamed("Play");
    game->RunFor(3);
    EXPECT_EQ(Scene::Name(), quit ? "Menu" : "Level");
    EXPECT_EQ(Gems(), gems);
    // The stars and the chest's index are as before the opening, so the same chest can be opened
    // again.
    EXPECT_EQ(StarChestModel::Instance().GetStarCount(), 20);
    EXPECT_EQ(StarChestModel::Instance().GetChestIndex(), 0);
    EXPECT_EQ(*OnlyOneGuide::count, 0);
    // The other round ends in a level, so it has to go back to the home screen before it can look
    // for the chest.
    if (!quit) {
      AwaitRollIn();
      Quit();
      TapNamed("Close");
      game->RunFor(3);
      ASSERT_EQ(Scene::Name(), "Menu");
    }
    EXPECT_TRUE(ButtonNamed("OpenStarChest"));
  }
}

TEST_F(Chests, ASecondChestStartsAfreshAndPaysTheDrawnRewardsThatItShows) {
  // Both chests are due at once: level 10 is unopened and the star chest is full.
  Start(AtLevel(10, {{"star_chest_star_count", 20}, {"star_chest_index", 10}}));
  OpenChest("OpenLevelChest");
  ClaimTwice();
  TapNamed("OpenStarChest");
  // Straight after the tap, no card or button of the first chest may still be in front.
  EXPECT_TRUE(playtest::ShownInFront<GameItems>().empty());
  EXPECT_TRUE(playtest::ShownInFront<Button>().empty());
  AwaitButton(TextId::Open);
  Tap(TextId::Open);
  AwaitButton(TextId::Claim);

  const auto cards = playtest::ShownInFront<GameItems>();
  ASSERT_EQ(cards.size(), 3u);
  const BoosterType booster = BoosterOf(cards[1]->gameItem);
  // Texts that start with a plus are summed, the booster's among them: "+20", "+1" and "+30" would
  // give -1 + 20 + 1 + 30 = 50 gems.
  int shownGems = -1;  // less the booster's "+1"
  for (const Ref<Text> text : playtest::ShownInFront<Text>()) {
    if (text->GetText().starts_with('+')) shownGems += std::stoi(text->GetText());
  }
  // Read after the level chest has paid, so that only the star chest's reward is measured.
  const int gems = Gems();
  const int stock = Stock(booster);
  ClaimTwice();
  game->RunFor(2);
  EXPECT_EQ(Gems(), gems + shownGems);
  EXPECT_EQ(Stock(booster), stock + 1);
}

TEST_F(Chests, StarsInQuickSuccessionFillTheChestAndLeaveItInItsPlace) {
  // Two stars short of the 20 that fill the chest, and with the guide marked as seen, so its text
  // must stay away.
  Start(AtLevel(9, {{"star_chest_star_count", 18}, {"guide_open_star_chest", 1}}));
  const Vec2 rest = Scene::Find("StarChest")->Position();
  for (int star = 0; star < 2; ++star) {
    EXPECT_FALSE(ButtonNamed("OpenStarChest"));
    StarChestModel::Instance().AddOneStar();
    // A short wait, so that the second star follows close on the first.
    game->RunFor(0.14);
  }
  game->RunFor(1);
  EXPECT_TRUE(ButtonNamed("OpenStarChest"));
  EXPECT_FALSE(Shows(TextId::OpenTheChest));
  // Had the two stars' movements added up, the chest would have ended up away from its place.
  EXPECT_LT(glm::distance(Scene::Find("StarChest")->Position(), rest), 1e-4f);
}

TEST_F(Chests, AChestThatIsNotDueExplainsItself) {
  // Level 17 lies between two chests, and the next is at 20.
  Start(AtLevel(17));
  for (const auto& [widget, words] :
       {std::pair{"LevelChest", "Reach level 20 to open"}, {"StarChest", "Collect 20 stars from levels to open!"}}) {
    TapNamed(widget);
    game->RunFor(kSettle);
    EXPECT_TRUE(Shows(words));
    Tap(TextId::Ok);
    // The explanation has to close before the next widget can be tapped.
    ASSERT_TRUE(AwaitPanel("", 1));
  }
}

}  // namespace
