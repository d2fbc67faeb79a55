#include "engine/services/Prefs.h"

#include <gtest/gtest.h>

#include "tests/support/TestRun.h"

namespace {

// A store that refuses every commit, as on a full disk, is told of once while the game goes on; when the game ends
// before it takes them, the log says that the last changes are lost, and the store keeps what it had.
TEST(PrefsTest, ChangesThatTheStoreNeverTakesAreToldOfAtTheEnd) {
  TestRun run({.save = {{"gems", 5}}});
  run.memoryStore.full = true;
  Prefs::SetInt("gems", 6);
  Prefs::SetString("name", "x");
  run.Step(3);
  ASSERT_EQ(run.system.log.size(), 1u);
  EXPECT_EQ(run.system.Logged("cannot write the save"), 1);

  run.Restart();
  EXPECT_EQ(run.system.Logged("the game ends before the save could take its last changes: 2 values are lost"), 1);
  EXPECT_EQ(run.Saved(), PrefMap({{"gems", 5}}));
  EXPECT_EQ(Prefs::GetInt("gems"), 5);

  // A run whose changes were all taken ends without a word.
  run.memoryStore.full = false;
  Prefs::SetInt("gems", 7);
  run.Restart();
  EXPECT_EQ(run.system.log.size(), 2u);
  EXPECT_EQ(run.Saved(), PrefMap({{"gems", 7}}));
}

}  // namespace
