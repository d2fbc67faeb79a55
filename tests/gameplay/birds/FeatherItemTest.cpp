#include "engine/ui/Text.h"
#include "gameplay/birds/FeatherItem.h"
#include "tests/gameplay/LevelTest.h"

namespace {

using FeatherItemTest = LevelTest;

// Its feather still has two seconds to fly, but no new aim may begin once the last bird is free.
TEST_F(FeatherItemTest, TheLastBirdCountsAsSavedFromTheMomentItIsFreed) {
  Start("yb^b^b^g");
  FeatherItem& birds = *FeatherItem::Instance();
  birds.FlyFeatherFrom({0, 0});
  birds.FlyFeatherFrom({0, 0});
  game->RunFor(2.5);
  EXPECT_EQ(birds.textCount->GetText(), "2/3");
  EXPECT_FALSE(birds.HasAllSaved());

  birds.FlyFeatherFrom({0, 0});
  EXPECT_TRUE(birds.HasAllSaved());
  EXPECT_FALSE(birds.HasFinished());
  game->RunFor(2.5);
  EXPECT_TRUE(birds.HasFinished());
  EXPECT_EQ(birds.textCount->GetText(), "3/3");
  EXPECT_TRUE(birds.objCheck->IsActive());
}

TEST_F(FeatherItemTest, OfTwoBirdsFreedTogetherNeitherIsTheLast) {
  Start("yb^b^g");
  FeatherItem& birds = *FeatherItem::Instance();
  birds.FlyFeatherFrom({0, 0});
  birds.FlyFeatherFrom({0, 0});
  game->RunFor(1.9);
  EXPECT_FALSE(birds.HasAllSaved());
  game->RunFor(0.5);
  EXPECT_EQ(birds.CurrentCount(), 2);
  EXPECT_TRUE(birds.HasAllSaved());
}

}  // namespace
