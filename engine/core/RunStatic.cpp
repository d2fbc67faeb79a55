/*
 * Stores each run's static values and destroys them in reverse order of making.
 */
#include "engine/core/RunStatic.h"

void* RunStorage::Put(std::size_t slot, std::shared_ptr<void> value) {
  if (values_.size() <= slot) values_.resize(slotCount_);
  values_[slot] = value.get();
  owned_.emplace_back(slot, std::move(value));
  return values_[slot];
}

// The slot is emptied before the value dies, so a destructor that uses a static makes a new one,
// which the loop then clears too.
void RunStorage::Clear() {
  while (!owned_.empty()) {
    const auto last = std::move(owned_.back());
    owned_.pop_back();
    values_[last.first] = nullptr;
  }
}
