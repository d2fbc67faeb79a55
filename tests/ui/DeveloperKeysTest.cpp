/*
 * Presses the same keys with developerKeys off and then on, and expects them to change the
 * progress and end the level only when it is on.
 */
#include "foundation/level/LevelDataManager.h"
#include "foundation/player/StarChestModel.h"
#include "tests/ui/ScreenTest.h"

namespace {

using DeveloperKeysTest = ScreenTest;

// One of them wipes the save, so a player's keyboard must not reach them.
TEST_F(DeveloperKeysTest, WorkOnlyWhenTheGameIsStartedWithThem) {
  for (const bool asked : {false, true}) {
    SCOPED_TRACE(asked);
    developerKeys = asked;
    Start(AtLevel(12));
    game->RunFor(1);
    for (const Key key : {Key::S, Key::W}) game->PressKey(key);
    game->RunFor(4);
    // With the keys on, one press of each takes the levels from 12 to 13 and the stars from 0 to
    // 3.
    EXPECT_EQ(LevelDataManager::Instance().OpenLevelsCount(), asked ? 13 : 12);
    EXPECT_EQ(StarChestModel::Instance().GetStarCount(), asked ? 3 : 0);

    TapNamed("Play");
    AwaitRollIn();
    game->PressKey(Key::P);
    game->RunFor(kSettle);
    EXPECT_EQ(Top(), asked ? "UIComplete" : "");
  }
}

}  // namespace
