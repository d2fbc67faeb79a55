/*
 * Follows the player's goods, from wallet and boosters to chests, piggy bank and rating prompt,
 * through changes and restarts. Each test starts a run from chosen saved values, calls the models
 * and then reads the store, the raised events or the front end's requests. Restart() builds the
 * models anew from the store, so a test has to fetch an instance again afterwards; some do so
 * through a small lambda.
 */
#include <limits>
#include <set>

#include "foundation/level/LevelDataManager.h"
#include "foundation/player/BoosterModel.h"
#include "foundation/player/DataManager.h"
#include "foundation/player/ItemRateModel.h"
#include "foundation/player/LevelChestModel.h"
#include "foundation/player/PiggyBankModel.h"
#include "foundation/player/StarChestModel.h"
#include "tests/foundation/ServicesTest.h"

namespace {

using testing::ElementsAre;
using enum GameItem;

using EconomyTest = ServicesTest;
using Slots = std::vector<std::pair<GameItem, int>>;

constexpr int kLargest = std::numeric_limits<int>::max();

// The index pack stands before the slot: empty for the star chest, which has one current chest,
// and a chest's number for the level chests.
template <typename Model, typename... Index>
Slots SlotsOf(Model& chest, Index... index) {
  Slots slots;
  for (int slot = 0; slot < kChestSlots; ++slot) {
    slots.emplace_back(chest.GetItemType(index..., slot), chest.GetItemCount(index..., slot));
  }
  return slots;
}

// One table runs the same checks on three balances through member pointers. They differ in whether
// a refused payment opens the store and in how often the spending sound is played.
TEST_F(EconomyTest, ABalanceNeitherGoesNegativeNorOverflows) {
  const struct {
    const char* key;
    bool (DataManager::*change)(int);
    Event DataManager::*changed;
    std::size_t storeOpenings;
    int sounds;
  } balances[] = {
      {"gold_count", &DataManager::ChangeCoinsCount, &DataManager::actionCoinsChange, 1, 2},
      {"gems_count", &DataManager::ChangeGemsCount, &DataManager::actionGemsChange, 1, 0},
      {"points_count", &DataManager::ChangePointsCount, &DataManager::actionPointsChange, 0, 0},
  };
  for (const auto& [key, change, changed, storeOpenings, sounds] : balances) {
    SCOPED_TRACE(key);
    Start({{"has_run", 1200}, {key, 50}});
    DataManager& wallet = DataManager::Instance();
    const RaiseCount changes(wallet.*changed);
    EXPECT_FALSE((wallet.*change)(-51));
    EXPECT_EQ(Saved(key), PrefValue(50));
    // From 50 the balance goes to 0, stays there, rises to the largest int and is held there when
    // 5 more arrive. Each accepted change raises the event, even the one of zero; the refused one
    // before does not.
    for (const int delta : {-50, 0, kLargest, 5}) EXPECT_TRUE((wallet.*change)(delta));
    EXPECT_EQ(Saved(key), PrefValue(kLargest));
    EXPECT_EQ(changes.times, 4);
    EXPECT_EQ(frontend->requests, std::vector<std::string>(storeOpenings, "store"));
    EXPECT_EQ(run->audio.Played("Sound/spend_coins"), sounds);
  }
}

TEST_F(EconomyTest, TheLastBoosterTakesItsSelectionAndOnlyABonusIsMarked) {
  Start();
  constexpr BoosterType kType = BoosterType::Boost2;
  BoosterModel& boosters = BoosterModel::Instance();
  boosters.SetChecked(kType, true);
  const RaiseCount redraws(boosters.OnChangeBoosterType);
  // The player starts with three: two are spent, the next two are refused with one left, and
  // spending that one clears the selection.
  EXPECT_TRUE(boosters.ChangeCount(kType, -2, false));
  EXPECT_FALSE(boosters.ChangeCount(kType, -2, false));
  EXPECT_EQ(Saved("booster_checked_Boost2"), PrefValue(1));
  EXPECT_TRUE(boosters.ChangeCount(kType, -1, false));
  EXPECT_FALSE(boosters.IsChecked(kType));
  EXPECT_EQ(redraws.times, 1);

  boosters.ChangeCount(kType, kLargest, false);
  EXPECT_FALSE(boosters.IsBoosterNewAdded(kType));
  boosters.ChangeCount(kType, 1, true);
  EXPECT_EQ(Saved("booster_new_add_Boost2"), PrefValue(1));
  // One more on top of the largest int leaves the count where it is, but the bonus flag still
  // marks the booster as new.
  EXPECT_EQ(boosters.GetCount(kType), kLargest);
}

TEST_F(EconomyTest, ABoosterUnlocksOnceItsLevelIsWon) {
  Start();
  BoosterModel& boosters = BoosterModel::Instance();
  // The count of open levels is one ahead of the levels won, so the first booster comes at 4 open
  // levels. -1 means that there is none to show.
  for (const auto& [openLevels, newest] : {std::pair{3, -1}, {4, 0}, {21, 4}, {22, 5}, {26, 6}}) {
    LevelDataManager::Instance().SetOpenLevelsCount(openLevels);
    EXPECT_EQ(boosters.GetNewBooster(), newest) << openLevels;
  }
  boosters.SetNewShowed(BoosterType::Boost6);
  // Once the newest is marked as shown, the one before it is offered, since it has not been shown
  // either.
  EXPECT_EQ(boosters.GetNewBooster(), 5);
}

TEST_F(EconomyTest, UnlimitedUseOfABoosterAddsUpAndRunsOnTheDevicesClock) {
  Start();
  constexpr BoosterType kType = BoosterType::Boost4;
  // Fetched at each use, because a reference would not survive Restart().
  const auto boosters = []() -> BoosterModel& { return BoosterModel::Instance(); };
  const RaiseCount added(boosters().actionAddCountOrTime);
  boosters().AddUnlimitedTime(kType, 600);
  boosters().AddUnlimitedTime(kType, 600);
  EXPECT_EQ(added.times, 2);
  Restart(std::chrono::seconds(1000));
  // Two purchases of 600 s make 1200, and 1000 of them pass while the game is closed.
  EXPECT_EQ(boosters().GetUnlimitedLeftTime(kType), 200);
  EXPECT_TRUE(boosters().IsBoosterNewAdded(kType));
  EXPECT_EQ(boosters().GetUnlimitedLeftTime(BoosterType::Boost3), 0);
  Restart(std::chrono::seconds(300));
  // 200 s were left and 300 have passed; the rest reads as 0 and not as -100.
  EXPECT_EQ(boosters().GetUnlimitedLeftTime(kType), 0);
  boosters().AddUnlimitedTime(kType, 60);
  EXPECT_EQ(boosters().GetUnlimitedLeftTime(kType), 60) << "time bought after the end counts from now";
}

TEST_F(EconomyTest, TheStarChestFillsToTwentyAndMovesOnWhenOpened) {
  Start();
  const RaiseCount stars(StarChestModel::Instance().actionStarChanged);
  for (int star = 0; star < 22; ++star) StarChestModel::Instance().AddOneStar();
  // The chest is full at 20, so the last two stars are dropped without an event.
  EXPECT_EQ(stars.times, 20);
  Restart();
  EXPECT_EQ(StarChestModel::Instance().GetStarCount(), 20);
  EXPECT_EQ(SlotsOf(StarChestModel::Instance()), (Slots{{Gems, 25}, {Boost0, 1}, {Gems, 30}}));
  StarChestModel::Instance().SetOpened();
  Restart();
  EXPECT_EQ(StarChestModel::Instance().GetStarCount(), 0);
  EXPECT_EQ(SlotsOf(StarChestModel::Instance()), (Slots{{Gems, 30}, {Boost1, 1}, {Gems, 15}}));
}

TEST_F(EconomyTest, ALaterStarChestIsRandomButGivesWhatItShowed) {
  // This index lies past the chests with fixed contents, so the contents are drawn at random.
  Start({{"star_chest_index", 10}});
  StarChestModel& chest = StarChestModel::Instance();
  std::set<GameItem> boosters;
  std::set<int> gems;
  for (int opened = 0; opened < 200; ++opened) {
    const Slots shown = SlotsOf(chest);
    // Reading twice must not draw twice: the contents hold until SetOpened() moves to the next
    // chest.
    ASSERT_EQ(SlotsOf(chest), shown);
    ASSERT_EQ(shown, (Slots{{Gems, shown[0].second}, {shown[1].first, 1}, {Gems, shown[2].second}}));
    boosters.insert(shown[1].first);
    gems.insert({shown[0].second, shown[2].second});
    chest.SetOpened();
  }
  EXPECT_THAT(boosters, ElementsAre(Boost0, Boost1, Boost2, Boost3, Boost4, Boost5, Boost6));
  // 200 chests give 400 gem counts between 10 and 29. If these 20 values are equally likely, the
  // chance to miss a given one is 0.95 to the power of 400, about one in a billion.
  EXPECT_EQ(std::pair(*gems.begin(), *gems.rbegin()), std::pair(10, 29));
}

TEST_F(EconomyTest, LevelChestsOpenOneByOneAndTheirTableGoesRound) {
  Start();
  LevelChestModel::Instance().SetOpened(4);
  EXPECT_EQ(Saved("level_chest_opened_4"), PrefValue(1));
  Restart();
  const LevelChestModel& chests = LevelChestModel::Instance();
  EXPECT_TRUE(chests.IsOpened(4));
  EXPECT_FALSE(chests.IsOpened(47));
  // Chest 47 is 43 places after chest 4 and has the same contents, while the opened mark belongs
  // to the single chest.
  for (const int index : {4, 47}) EXPECT_EQ(SlotsOf(chests, index), (Slots{{Gems, 20}, {Boost0, 1}, {Gems, 25}}));
}

TEST_F(EconomyTest, APiggyGoesFromNewToFullToTheNext) {
  using enum PiggyStatus;
  const auto piggy = []() -> PiggyBankModel& { return PiggyBankModel::Instance(); };
  // Restarts before asking, so the status is the one worked out from saved values.
  const auto statusAt = [&](int openLevels) {
    LevelDataManager::Instance().SetOpenLevelsCount(openLevels);
    Restart();
    return piggy().GetStatus();
  };
  Start();
  EXPECT_EQ(statusAt(9), NotReady);
  EXPECT_EQ(statusAt(10), NewPiggy);
  piggy().SetNewReaded();
  // The gems add up to 0, 250, 251, 499 and 539, which is cut to 500. Buying becomes possible
  // above 250, and 500 is full.
  for (const auto& [gems, status] :
       {std::pair{0, CanNotBuy}, {250, CanNotBuy}, {1, ReadyToBuy}, {248, ReadyToBuy}, {40, Full}}) {
    EXPECT_TRUE(piggy().AddGems(gems));
    EXPECT_EQ(statusAt(20), status) << gems;
  }
  EXPECT_FALSE(piggy().AddGems(10));
  EXPECT_EQ(Saved("piggy_gems"), PrefValue(500));

  piggy().SetCurrentGems(0);
  piggy().SetPiggyBought();
  EXPECT_EQ(statusAt(38), NotReady);
  EXPECT_EQ(statusAt(39), NewPiggy);
  // Six more purchases make seven in all, after which no level brings another piggy.
  for (int bought = 1; bought < 7; ++bought) piggy().SetPiggyBought();
  EXPECT_EQ(statusAt(300), NotReady);
}

TEST_F(EconomyTest, TheRatingPromptIsDueAtListedLevelsUntilMarked) {
  Start();
  ItemRateModel& rating = ItemRateModel::Instance();
  const RaiseCount changes(*ItemRateModel::actionChange);
  rating.SetRateUIHasPopUp(13);
  // Asking does not mark: level 7 is due twice. Level 8 is not listed, and 13 was marked
  // beforehand.
  for (const auto& [level, due] : {std::pair{7, true}, {7, true}, {8, false}, {13, false}}) {
    EXPECT_EQ(rating.ShouldRateUIPopUp(level), due) << level;
  }
  rating.GoodTaped();
  rating.GoodTaped();
  rating.BadTaped();
  EXPECT_EQ(changes.times, 5);
  EXPECT_EQ(std::pair(rating.GetUserGoodTimes(), rating.GetUserBadTimes()), std::pair(2, 1));
}

}  // namespace
