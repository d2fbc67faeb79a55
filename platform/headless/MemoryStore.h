#pragma once

#include <stdexcept>

#include "engine/ports/StorePort.h"

// Preferences that last as long as it does.
class MemoryStore : public StorePort {
 public:
  PrefMap Load() override { return values; }

  void Commit(const PrefChanges& changes) override {
    if (full) throw std::runtime_error("the disk is full");
    if (changes.deleteAll) values.clear();
    for (const auto& [key, value] : changes.writes) values[key] = value;
    ++commits;
  }

  PrefMap values;
  int commits = 0;
  bool full = false;  // while set, every commit fails
};
