/*
 * Keeps the preferences in an SQLite file inside a folder it has locked. The lock is the first
 * member, so it is taken before the file is looked at and released after the database is closed.
 * Open checks and prepares the file; if it reports damage, the constructor moves the files aside
 * and opens once more, and a second failure goes to the caller.
 */
#include "platform/store/SqliteStore.h"

#include <unistd.h>

#include "engine/ports/SystemPort.h"

namespace {

constexpr const char* kWrite =
    "INSERT INTO prefs(key, value) VALUES(?, ?) ON CONFLICT(key) DO UPDATE SET value = excluded.value";

}  // namespace

SqliteStore::SqliteStore(const std::filesystem::path& folder, SystemPort& system)
    : lock_(folder), file_(folder / "save.db") {
  // SQLite would open a write-protected file for reading only, without an error, so this is asked
  // beforehand.
  if (std::filesystem::exists(file_) && access(file_.c_str(), W_OK) != 0) {
    throw std::runtime_error("cannot open the save " + file_.string() + ": it is read-only");
  }
  try {
    Open();
  } catch (const DatabaseError& error) {
    if (!error.Damaged()) throw std::runtime_error("cannot open the save " + file_.string() + ": " + error.what());
    const std::filesystem::path aside = MoveAside();
    system.Log(std::string("the save is damaged (") + error.what() + "); it is kept as " + aside.string() +
               " and the game starts afresh");
    Open();
  }
}

void SqliteStore::Open() {
  database_.emplace(file_);
  if (!database_->Query("SELECT integrity_check, 0 FROM pragma_integrity_check").contains("ok")) {
    throw DatabaseError("it fails its integrity check", true);
  }
  database_->Execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
  database_->ExecuteForEach(kWrite, {});  // fails on a table of another shape
  database_->Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
  // Set last, so that a file that failed above is closed with its log untouched, ready for
  // MoveAside.
  database_->SetCheckpointOnClose(true);
}

std::filesystem::path SqliteStore::MoveAside() {
  // The connection must be closed before its files are renamed.
  database_.reset();
  std::filesystem::path aside;
  // Takes the first free number: if save.damaged-1.db exists, the next name is save.damaged-2.db.
  for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number) {
    aside = file_.parent_path() / ("save.damaged-" + std::to_string(number) + ".db");
  }
  // The save itself goes last, so that no fresh one can ever meet the old one's log.
  for (const char* suffix : {"-wal", "-shm", "-journal", ""}) {
    const std::filesystem::path part = file_.string() + suffix;
    if (std::filesystem::exists(part)) std::filesystem::rename(part, aside.string() + suffix);
  }
  return aside;
}

PrefMap SqliteStore::Load() { return database_->Query("SELECT key, value FROM prefs"); }

void SqliteStore::Commit(const PrefChanges& changes) {
  try {
    // Takes the write lock at once, so that a busy file fails here and not between the writes.
    database_->Execute("BEGIN IMMEDIATE");
    // The deletion comes first, or it would take the new writes with it.
    if (changes.deleteAll) database_->Execute("DELETE FROM prefs");
    database_->ExecuteForEach(kWrite, changes.writes);
    database_->Execute("COMMIT");
  } catch (const DatabaseError&) {
    database_->RollBack();
    throw;
  }
}
