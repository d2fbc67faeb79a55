/*
 * Answers reads from values in memory and notes each change in pending as well. Commit offers
 * pending to the store and empties it only when the store has taken it, so refused changes stay
 * and gather later ones until a commit succeeds.
 */
#include "engine/services/Prefs.h"

#include <string>
#include <utility>

#include "engine/core/RunStatic.h"
#include "engine/core/Runtime.h"
#include "engine/ports/StorePort.h"

namespace {

struct Memory {
  PrefMap values = CurrentPorts().store.Load();
  PrefChanges pending;
  bool failing = false;
};
RunStatic<Memory> memory;

// Null both for an absent key and for a value of the other type, so the getters fall back in
// either case.
template <typename T>
const T* Find(std::string_view key) {
  const auto found = memory->values.find(key);
  return found == memory->values.end() ? nullptr : std::get_if<T>(&found->second);
}

void Set(std::string_view key, const PrefValue& value) {
  const auto [entry, isNew] = memory->values.try_emplace(std::string(key), value);
  // Setting the value that is already held notes nothing, which spares the store a commit. A new
  // key goes on to be noted.
  if (!isNew && entry->second == value) return;
  entry->second = value;
  memory->pending.writes[entry->first] = value;
}

}  // namespace

int Prefs::GetInt(std::string_view key, int fallback) {
  const auto* value = Find<std::int64_t>(key);
  return value != nullptr && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
  const auto* value = Find<std::string>(key);
  return value != nullptr ? *value : std::string(fallback);
}

bool Prefs::HasKey(std::string_view key) { return memory->values.contains(key); }

void Prefs::SetInt(std::string_view key, int value) { Set(key, std::int64_t{value}); }

void Prefs::SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

void Prefs::DeleteAll() {
  memory->values.clear();
  // Writes noted so far are dropped, since the deletion would wipe them; those that follow are
  // applied after it.
  memory->pending = {.deleteAll = true};
}

void Prefs::Commit() {
  Memory& prefs = *memory;
  if (!prefs.pending.deleteAll && prefs.pending.writes.empty()) return;
  try {
    CurrentPorts().store.Commit(prefs.pending);
    // Not reached when the store throws, so the changes are kept.
    prefs.pending = {};
    if (std::exchange(prefs.failing, false)) Log("the save has been written after all");
  } catch (const std::exception& error) {
    // Logs the first refusal of a row only, not one for every attempt.
    if (!std::exchange(prefs.failing, true))
      Log(std::string("cannot write the save, will keep trying: ") + error.what());
  }
}

void Prefs::CommitLast() {
  Commit();
  // A successful commit leaves this empty, so whatever is here was refused.
  const PrefChanges& lost = memory->pending;
  if (!lost.deleteAll && lost.writes.empty()) return;
  const std::size_t values = lost.writes.size();
  Log("the game ends before the save could take its last changes: " + std::to_string(values) +
      (values == 1 ? " value is" : " values are") + " lost");
}
