/*
 * Tests the save, an SQLite database in a folder of its own, under the events that could lose it:
 * a kill, a full disk, a damaged file and a second copy of the program. Some tests use the store
 * directly, others go through Prefs and a whole run, where a step of the frame commits what was
 * set. Kills happen in child processes, after which the parent opens the same folder and checks
 * what is on disk.
 */
#include "platform/store/SqliteStore.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <thread>

#include "engine/services/Prefs.h"
#include "platform/files/FileAccess.h"
#include "tests/support/Folders.h"
#include "tests/support/TestRun.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// No file can grow while this lives, as on a full disk.
class FullDisk {
 public:
  FullDisk() {
    // By default this signal ends the process when a write passes the limit; ignored, it lets the
    // write fail with EFBIG.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &usual_);
    // Just the soft limit drops to 0. With the hard limit kept, the destructor may raise it again
    // without special rights.
    const rlimit none{0, usual_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual_); }

 private:
  rlimit usual_{};
};

class SqliteStoreTest : public testing::Test {
 protected:
  // Makes a new store on the same folder. As a temporary it closes at the end of the statement,
  // which it must, since a folder in use refuses a second store.
  SqliteStore Open() { return {folder_.Path(), system_}; }

  TemporaryFolder folder_;
  std::filesystem::path save_ = folder_.Path() / "save.db";
  RecordingSystem system_;
};

TEST_F(SqliteStoreTest, KeepsValuesWithTheirTypes) {
  const PrefMap values{{"gems", INT64_MIN}, {"digits", "007"}, {"empty", ""}, {"o'ddß", std::string("a\0b", 3)}};
  // The text written first must give way to a number, in type as well as in value.
  Open().Commit({.writes = {{"gems", "older"}}});
  Open().Commit({.writes = values});
  EXPECT_EQ(Open().Load(), values);
  EXPECT_EQ(Database(save_).Query("SELECT key, typeof(value) FROM prefs WHERE key = 'gems'"),
            PrefMap({{"gems", "integer"}}));

  // The deletion comes before the writes of the same commit, so "after" survives and the rest is
  // gone.
  Open().Commit({.deleteAll = true, .writes = {{"after", 1}}});
  EXPECT_EQ(Open().Load(), PrefMap({{"after", 1}}));
  EXPECT_THAT(system_.log, testing::IsEmpty());
}

TEST_F(SqliteStoreTest, AKillBetweenTwoWritesOfAFrameLeavesNeither) {
  // The step commits 100. The 60 is set but no step follows, so it dies with the process and the
  // save stays at 100: the price is not paid without the goods.
  const auto dieWhileBuying = [this] {
    HeadlessRun run({.dataFolder = folder_.Path(), .art = false});
    Prefs::SetInt("gems", 100);
    run.Step();
    Prefs::SetInt("gems", 60);
    std::raise(SIGKILL);
    Prefs::SetInt("boosters", 3);
  };
  EXPECT_EXIT(dieWhileBuying(), testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(Open().Load(), PrefMap({{"gems", 100}}));
}

TEST_F(SqliteStoreTest, AKillDuringACommitLeavesItWholeOrAbsent) {
  constexpr int kKeys = 200;
  for (int attempt = 0; attempt < 20; ++attempt) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    // The child commits round after round until it is killed, giving all 200 keys the number of
    // the round, so that a torn commit would show as two different numbers.
    if (child == 0) {
      SqliteStore store = Open();
      for (std::int64_t round = 0;; ++round) {
        PrefChanges changes;
        for (int key = 0; key < kKeys; ++key) changes.writes[std::to_string(key)] = round;
        store.Commit(changes);
        if (round == 0) close(ready[1]);
      }
    }
    // The read below returns 0 when no write end is left open, so the parent must give up its own.
    // The child closes the other after its first commit, hence the save holds a full round before
    // the kill.
    close(ready[1]);
    char nothing = 0;
    ASSERT_EQ(read(ready[0], &nothing, 1), 0);
    close(ready[0]);
    // Waits from 0 up to 19 * 170 = 3230 microseconds, so that the kills fall at different points
    // of a commit.
    std::this_thread::sleep_for(std::chrono::microseconds(attempt * 170));
    kill(child, SIGKILL);
    // Waiting until the child is gone also frees the folder for the store opened next.
    waitpid(child, nullptr, 0);

    const PrefMap values = Open().Load();
    ASSERT_EQ(values.size(), kKeys);
    for (const auto& [key, value] : values) ASSERT_EQ(value, values.begin()->second) << key;
  }
  EXPECT_THAT(system_.log, testing::IsEmpty());
}

TEST_F(SqliteStoreTest, MovesEachDamagedSaveAsideUnchanged) {
  // Four kinds of damage: no database at all, a file cut in half, a last block of 4096 bytes
  // overwritten, and a sound database whose table has the wrong columns.
  const std::function<void(std::string)> damages[] = {
      [&](const std::string&) { ReplaceFile(save_, "not a database, but somebody's letter"); },
      [&](const std::string& bytes) { ReplaceFile(save_, bytes.substr(0, bytes.size() / 2)); },
      [&](std::string bytes) { ReplaceFile(save_, bytes.replace(bytes.size() - 4096, 4096, 4096, '\x7f')); },
      [&](const std::string&) {
        Database other(save_);
        // Leaving write-ahead mode brings the change into save.db itself, so the bytes read
        // afterwards are the whole database.
        other.Execute("PRAGMA journal_mode = DELETE; DROP TABLE prefs; CREATE TABLE prefs(name, price)");
      },
  };
  int count = 0;
  for (const auto& damage : damages) {
    SCOPED_TRACE(++count);
    Open().Commit({.writes = {{"gems", 5}}});
    damage(*TryReadFile(save_));
    const std::optional<std::string> damaged = TryReadFile(save_);

    EXPECT_EQ(Open().Load(), PrefMap());
    // The folder is kept from case to case, so the number climbs and no earlier copy is
    // overwritten.
    const std::string aside = "save.damaged-" + std::to_string(count) + ".db";
    EXPECT_EQ(TryReadFile(folder_.Path() / aside), damaged);
    EXPECT_EQ(system_.Logged(aside), 1);
  }
}

TEST_F(SqliteStoreTest, AFullDiskIsToldOnceAndLosesNothing) {
  TestRun run({.save = {{"gems", 5}}, .dataFolder = folder_.Path()});
  {
    const FullDisk full;
    Prefs::SetInt("gems", 6);
    // Each step finds the disk full. The changes stay pending, and in all six steps one line is
    // logged.
    run.Step(3);
    Prefs::SetInt("lives", 2);
    run.Step(3);
  }
  EXPECT_EQ(run.Saved(), PrefMap({{"gems", 5}}));
  EXPECT_EQ(run.system.log.size(), 1);
  // With room again, a single step writes both pending values; the restart shows that they are on
  // disk.
  run.Step();
  run.Restart();
  EXPECT_EQ(run.Saved(), PrefMap({{"gems", 6}, {"lives", 2}}));
}

TEST_F(SqliteStoreTest, AFullDiskAtTheStartIsNotTakenForDamage) {
  Open().Commit({.writes = {{"gems", 5}}});
  std::string complaint;
  try {
    const FullDisk full;
    // Must throw rather than move the save aside: the file is fine, and the last check finds its
    // value still there.
    Open();
  } catch (const std::runtime_error& error) {
    complaint = error.what();
  }
  // With what the system said: SQLite's own words do not tell a full disk from a broken one.
  EXPECT_THAT(complaint, testing::AllOf(HasSubstr("cannot open the save"), HasSubstr(std::strerror(EFBIG))));
  EXPECT_EQ(Open().Load(), PrefMap({{"gems", 5}}));
}

TEST_F(SqliteStoreTest, RefusesAFolderThatIsTaken) {
  const SqliteStore first = Open();
  EXPECT_THAT([&] { Open(); }, ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
}

}  // namespace
