/*
 * Hands out table slots to tracked objects and reuses those that were freed.
 */
#include "engine/core/Ref.h"

#include <stdexcept>

Tracked::Tracked() {
  if (freeSlots_.empty()) {
    slot_ = static_cast<std::uint32_t>(slots_.size());
    slots_.push_back({this, 1});
  } else {
    slot_ = freeSlots_.back();
    freeSlots_.pop_back();
    slots_[slot_].target = this;
  }
}

// Raising the generation empties every Ref to this object, even once the slot is reused. Zero is
// skipped because it marks an empty Ref.
Tracked::~Tracked() {
  Slot& slot = slots_[slot_];
  if (++slot.generation == 0) slot.generation = 1;
  freeSlots_.push_back(slot_);
}

void Tracked::ThrowEmptyRef() { throw std::logic_error("an empty reference was used"); }
