/*
 * Tests what gems and money buy: store items, coin packs and lives, with the messages that confirm
 * them. StartWith sets the gems and lives, a test then taps its way into a panel, and the balances
 * are compared before and after. Store items are credited only when the host answers, while coin
 * packs and lives are paid for in gems on the spot. Several tests tap twice, or tap through a
 * covering message, to show that nothing is charged or started by mistake.
 */
#include <chrono>

#include "engine/services/Prefs.h"
#include "foundation/player/DataManager.h"
#include "foundation/player/LivesModel.h"
#include "tests/ui/ScreenTest.h"
#include "ui/panels/UISuccessful.h"
#include "ui/widgets/CardSide.h"

namespace {

constexpr int kHour = 3600;

// The store, the lives panel, their counters on the home screen and the message that confirms a purchase.
class ShopTest : public ScreenTest {
 protected:
  // Before the daily reward and the piggy, with the host answering.
  void StartWith(int gems, int livesLost = 0) {
    Start(AtLevel(5), true);
    SetGems(gems);
    for (int i = 0; i < livesLost; ++i) Lives().SubtracALife();
    game->RunFor(1.1);
  }
  void TapAndSettle(std::string_view objectName) {
    TapNamed(objectName);
    game->RunFor(kSettle);
  }
  static int Coins() { return DataManager::Instance().GetCoinsCount(); }
  static LivesModel& Lives() { return LivesModel::Instance(); }
};

// One store visit buys all eleven items in turn. Gems and unlimited time add up from item to item,
// so each step compares with the values read just before its tap.
TEST_F(ShopTest, EachItemIsAskedOfTheHostAndCreditedWhenItAnswers) {
  struct Case {
    int item, gems, hours;
  };
  StartWith(0);
  TapAndSettle("Gems");
  for (const auto [item, gems, hours] : {Case{1, 100, 0},
                                         {2, 500, 0},
                                         {3, 1000, 2},
                                         {4, 2500, 2},
                                         {5, 5000, 2},
                                         {6, 10000, 2},
                                         {7, 500, 0},
                                         {8, 1000, 0},
                                         {9, 2500, 6},
                                         {10, 5000, 12},
                                         {11, 10000, 24}}) {
    SCOPED_TRACE(item);
    const int gemsBefore = Gems();
    const int timeBefore = Lives().GetUnlimitedLeftTime();
    TapNamed("Item" + std::to_string(item));
    // Item 1 is asked for as saveParam 51 and item 11 as saveParam 61. The gems must not move
    // until the answer is in.
    EXPECT_EQ(game->host.Called("saveParam " + std::to_string(50 + item)), 1);
    EXPECT_EQ(Gems(), gemsBefore);

    ASSERT_TRUE(AwaitPanel("UIPurchaseSuccessful"));
    EXPECT_EQ(Gems(), gemsBefore + gems);
    // The allowance of 2 seconds is for the time that runs off while the confirmation is awaited.
    EXPECT_NEAR(Lives().GetUnlimitedLeftTime(), timeBefore + hours * kHour, 2);
    Tap(TextId::Ok);
    ASSERT_TRUE(AwaitPanel("UIStore"));
  }
  TapAndSettle("Close");
  // The sum of the gems column: 19100 for items 1 to 6 and 19000 for items 7 to 11.
  EXPECT_TRUE(Shows("38100"));
  EXPECT_EQ(Prefs::GetInt("enter_store_times"), 1);
}

TEST_F(ShopTest, AnswersThatComeInALevelAreAllCreditedUnderOneConfirmation) {
  StartLevel(AtLevel(5));
  SetGems(0);
  // No frame runs between the two messages, so the second arrives before any panel has opened for
  // the first. 100 and 1000 gems make the 1100 below, and a single Close must leave no panel
  // behind.
  game->SendHostMessage("NotifyItemBought", "1");
  game->SendHostMessage("NotifyItemBought", "8");
  ASSERT_TRUE(AwaitPanel("UIPurchaseSuccessful"));
  EXPECT_EQ(Gems(), 1100);
  TapAndSettle("Close");
  EXPECT_EQ(Top(), "");
}

TEST_F(ShopTest, ACoinPackNeedsItsWholePriceAndADoubleTapBuysOne) {
  struct Case {
    std::string button;
    int price, coins;
  };
  StartWith(0);
  TapAndSettle("Coins");
  for (const auto& [button, price, coins] :
       {Case{"Coins1", 120, 2000}, {"Coins2", 500, 10000}, {"Coins3", 2000, 50000}}) {
    SCOPED_TRACE(button);
    const int before = Coins();
    // Looked up while the store is on top. Named searches the top panel, so it could not find the
    // pack again under a message.
    const Object& pack = Named(button);
    // One gem short, 119 for the first pack: the tap brings up the tip and takes nothing.
    SetGems(price - 1);
    Tap(pack);
    EXPECT_TRUE(Shows(TextId::NotEnoughGems));
    EXPECT_EQ(Gems(), price - 1);
    ASSERT_TRUE(AwaitPanel("UIStore", 2.1));

    // With 240 gems for a pack of 120, a double tap that bought two would leave 0 instead of 120.
    // The later single tap spends the rest, which shows that the pack can be bought again once the
    // message has gone.
    SetGems(2 * price);
    Tap(pack);
    Tap(pack);
    EXPECT_TRUE(Shows("You have got " + std::to_string(coins) + " Coins"));
    EXPECT_EQ(Gems(), price);
    ASSERT_TRUE(AwaitPanel("UIStore", 2.1));

    Tap(pack);
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(Coins(), before + 2 * coins);
    ASSERT_TRUE(AwaitPanel("UIStore", 2.1));
  }
  TapAndSettle("Close");
  EXPECT_TRUE(Shows(std::to_string(Coins())));
}

TEST_F(ShopTest, UnderATipTheStoreStillKeepsTapsFromTheButtonsItHides) {
  StartWith(0);
  // Taken before the store opens, because afterwards Named would search the store. The tap below
  // lands where the play button lies, with a tip and the store above it, and must not start a
  // level.
  const Object& play = Named("Play");
  TapAndSettle("Coins");
  TapNamed("Coins1");
  Tap(play);
  EXPECT_TRUE(AwaitPanel("UIStore", 2.1));
}

TEST_F(ShopTest, EachOfferOfLivesLeadsToTheStoreWhenShortAndIsPaidOnce) {
  struct Case {
    std::string button;
    int price, lives, cap, hours;
    TextId message;
  };
  // Each offer starts with 2 of 5 lives. Refill fills them to 5, MaxAdd raises the cap and fills
  // to 6, and Unlimited leaves the 2 lives alone and adds 24 hours.
  for (const auto& offer : {Case{"Refill", 99, 5, 5, 0, TextId::LivesRefilled},
                            {"MaxAdd", 199, 6, 6, 0, TextId::MaxLivesPlusOne},
                            {"Unlimited", 299, 2, 5, 24, TextId::DayOfUnlimitedLives}}) {
    SCOPED_TRACE(offer.button);
    // One gem short, so the first tap leads to the store and leaves the lives at 2.
    StartWith(offer.price - 1, 3);
    TapAndSettle("Lives");
    EXPECT_TRUE(Shows(std::to_string(offer.price)));
    const Object& button = Named(offer.button);
    Tap(button);
    ASSERT_TRUE(AwaitPanel("UIStore"));
    EXPECT_EQ(Lives().CurrentLives(), 2);
    TapAndSettle("Close");

    SetGems(1000);
    Tap(button);
    Tap(button);
    EXPECT_TRUE(Shows(offer.message));
    // The second of the two taps must cost nothing: Refill leaves 901 gems, not 802.
    EXPECT_EQ(Gems(), 1000 - offer.price);
    EXPECT_EQ(Lives().CurrentLives(), offer.lives);
    EXPECT_EQ(Lives().MaxLives(), offer.cap);
    EXPECT_NEAR(Lives().GetUnlimitedLeftTime(), offer.hours * kHour, 1);
    EXPECT_TRUE(AwaitPanel("UILives", 2.1));
  }
}

TEST_F(ShopTest, LivesThatCannotBeUsedAreNotSold) {
  StartWith(1000);
  TapAndSettle("Lives");
  // Gems alone would not be enough to go by, since a watched video costs none. Any panel that
  // opened over the lives panel also counts as something having happened.
  const auto takesNothing = [this](std::string_view button) {
    const int gems = Gems();
    TapAndSettle(button);
    return Gems() == gems && Top() == "UILives";
  };
  EXPECT_TRUE(Shows(TextId::LivesAreFull));
  EXPECT_TRUE(takesNothing("Refill"));
  EXPECT_TRUE(takesNothing("Watch"));

  // The cap is at its limit, so MaxAdd has nothing to add. A life is missing, so it is the
  // unlimited time that makes Refill and Watch useless here, not full lives.
  Lives().SetMaxLives(LivesModel::maxLivesLimited);
  Lives().SubtracALife();
  Lives().AddUnlimitedLivesTime(kHour);
  game->RunFor(1);
  for (const char* button : {"Refill", "Watch", "MaxAdd"}) EXPECT_TRUE(takesNothing(button)) << button;

  // Moves the clock past the unlimited hour. The missing life can be refilled again, so the same
  // check must now fail.
  game->clock.Advance(std::chrono::hours(1));
  game->RunFor(1);
  EXPECT_FALSE(takesNothing("Refill"));
}

TEST_F(ShopTest, AWatchedVideoGrantsItsLifeEvenWhenThePanelHasGone) {
  StartWith(0, 3);
  TapAndSettle("Lives");
  TapNamed("Watch");
  ASSERT_TRUE(AwaitPanel("UISuccessful"));
  EXPECT_TRUE(Shows("You have got 1 life"));
  EXPECT_EQ(Lives().CurrentLives(), 3);

  ASSERT_TRUE(AwaitPanel("UILives"));
  game->host.standIn.reset();
  TapAndSettle("Watch");
  TapNamed("Close");
  ASSERT_TRUE(AwaitPanel(""));
  TapNamed("Play");
  AwaitRollIn();
  game->SendHostMessage("NotifyVideoWatched");
  ASSERT_TRUE(AwaitPanel("UISuccessful"));
  EXPECT_EQ(Lives().CurrentLives(), 4);
}

TEST_F(ShopTest, TheLivesCounterAndPanelCountDownEverySecond) {
  StartWith(0);
  EXPECT_TRUE(Shows(TextId::Full));
  Lives().SubtracALife();
  // With 30 minutes to a life, 95 seconds passed leave 28:25, so 28:20 is due about five seconds
  // later, within the limit of 7.
  Lives().passedSeconds = 95;
  EXPECT_TRUE(game->RunUntil([this] { return Shows("28:20") && Shows("4"); }, 7));
  TapAndSettle("Lives");
  EXPECT_TRUE(game->RunUntil([this] { return Shows("Next Life in 28:15"); }, 7));
  TapAndSettle("Close");

  // The two extra seconds let the counter be caught at exactly 30:00:00, which also shows that
  // hours past 24 are not turned into days. The number of lives is hidden until this time has run
  // out.
  Lives().AddUnlimitedLivesTime(30 * kHour + 2);
  EXPECT_TRUE(game->RunUntil([this] { return Shows("30:00:00"); }, 3));
  EXPECT_FALSE(Shows("4"));
  game->clock.Advance(std::chrono::hours(30));
  game->RunFor(1.1);
  EXPECT_TRUE(Shows("4"));
}

TEST_F(ShopTest, ASuccessMessageKeepsItsWordsAndShowsOnlyItsOwnPicture) {
  StartWith(0);
  // Lists the indices of the active picture groups. Entries may be null, so each is tested before
  // use.
  const auto pictures = [] {
    std::vector<int> shown;
    const auto& groups = playtest::FrontObject().Get<UISuccessful>().ojbContents;
    for (int i = 0; i < std::ssize(groups); ++i) {
      if (groups[i] && groups[i]->IsActive()) shown.push_back(i);
    }
    return shown;
  };
  UISuccessful::Show(SuccessTypeOf(BoosterType::Boost6), TextId::Congratulations, "first");
  game->RunFor(1.5);
  // Comes while the first message is still up. It must neither change the words or the picture nor
  // keep the panel open longer: 1.5 and 0.6 seconds later the panel has gone.
  UISuccessful::Show(UISuccessfullType::Coins, TextId::Congratulations, "second");
  EXPECT_TRUE(Shows("first"));
  EXPECT_EQ(pictures(), std::vector{11});
  game->RunFor(0.6);
  EXPECT_EQ(Top(), "");

  UISuccessful::Show(UISuccessfullType::Boost100x, TextId::Congratulations, "third");
  EXPECT_TRUE(Shows("third"));
  // This type has no picture, so the one from the first message must not be left showing.
  EXPECT_TRUE(pictures().empty());
  // The first and third messages sounded; the second, which was not shown, did not.
  EXPECT_EQ(Played("successful"), 2);
}

TEST_F(ShopTest, ACardShowsItsBackOnlyWhileItIsTurnedPastItsEdge) {
  StartWith(0);
  Object& card = playtest::FrontObject().AddChild("Card");
  auto& sides = card.Add<CardSide>();
  sides.back = card.AddChild("Back");
  sides.fronts = {card.AddChild("Front")};
  // A negative width is a card seen from behind. Exactly 0 counts as the front, so one side is
  // active at every width.
  for (const float width : {1.0f, -0.1f, 0.0f}) {
    card.SetLocalScale({width, 1});
    game->Step(2);
    EXPECT_EQ(sides.back->IsActive(), width < 0);
    EXPECT_EQ(sides.fronts[0]->IsActive(), width >= 0);
  }
}

}  // namespace
