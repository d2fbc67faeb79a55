#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

// The values of all RunStatics in the current run. The Runtime empties it when it ends.
class RunStorage {
 public:
  static std::size_t NewSlot() { return slotCount_++; }
  static void* Find(std::size_t slot) { return slot < values_.size() ? values_[slot] : nullptr; }
  static void* Put(std::size_t slot, std::shared_ptr<void> value);
  // Destroys the values, the newest first.
  static void Clear();

 private:
  static inline constinit std::size_t slotCount_ = 0;
  static inline constinit std::vector<void*> values_;
  static inline constinit std::vector<std::pair<std::size_t, std::shared_ptr<void>>> owned_;
};

// A static variable that starts afresh with every run. It is made on first use, value-initialised.
//
//   static inline RunStatic<int> starCount;   // starCount = 3;  if (starCount > 0) ...
//   static inline RunStatic<Event> changed; // changed->Raise();  Listen(*changed, ...)
template <typename T>
class RunStatic {
 public:
  RunStatic() = default;
  RunStatic(const RunStatic&) = delete;

  T& operator*() const {
    void* value = RunStorage::Find(slot_);
    return *static_cast<T*>(value != nullptr ? value : RunStorage::Put(slot_, std::make_shared<T>()));
  }
  T* operator->() const { return &**this; }
  operator T&() const { return **this; }
  RunStatic& operator=(T value) {
    **this = std::move(value);
    return *this;
  }

 private:
  std::size_t slot_ = RunStorage::NewSlot();
};
