#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/ports/StorePort.h"

struct sqlite3;

class DatabaseError : public std::runtime_error {
 public:
  DatabaseError(const std::string& what, bool damaged) : std::runtime_error(what), damaged_(damaged) {}

  // The file's content is at fault, not the disk or its rights.
  bool Damaged() const { return damaged_; }

 private:
  bool damaged_;
};

// One connection to an SQLite file. Every failure is a DatabaseError.
class Database {
 public:
  explicit Database(const std::filesystem::path& file);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  void Execute(const char* sql);
  // Runs `sql` once for each entry, with the key and the value as its two parameters.
  void ExecuteForEach(const char* sql, const PrefMap& entries);
  // The rows of a query for a key and a value. Those with a null are left out.
  PrefMap Query(const char* sql);
  // Undoes the open transaction, if the failure that calls for this has left one.
  void RollBack() noexcept;
  // Whether closing folds the write-ahead log into the file. Off at first, so that looking changes nothing.
  void SetCheckpointOnClose(bool checkpoint);

 private:
  sqlite3* connection_ = nullptr;
};
