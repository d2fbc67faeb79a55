#pragma once

#include <filesystem>
#include <optional>

#include "engine/ports/StorePort.h"
#include "platform/store/DataFolderLock.h"
#include "platform/store/Database.h"

class SystemPort;

// The preferences in `save.db` in the data folder, which it has to itself. A damaged save is moved aside, with a
// line in the log, and a fresh one begun.
class SqliteStore : public StorePort {
 public:
  // Throws, saying why, when the folder is taken or the save cannot be written.
  SqliteStore(const std::filesystem::path& folder, SystemPort& system);

  PrefMap Load() override;
  void Commit(const PrefChanges& changes) override;
  // Folds the log into the save and lets it go, as the end of the store does, for a game that ends without its
  // destructors. Nothing may be loaded or committed after.
  void Close() { database_.reset(); }

 private:
  void Open();
  std::filesystem::path MoveAside();

  DataFolderLock lock_;
  std::filesystem::path file_;
  std::optional<Database> database_;
};
