#pragma once

#include <filesystem>

// Makes the data folder and keeps other copies of the game out of it, until it goes or the process dies.
class DataFolderLock {
 public:
  // Throws, saying why, when the folder cannot be written or is taken.
  explicit DataFolderLock(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  int descriptor_ = -1;
};
