#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

// The base of everything that a Ref can point to.
class Tracked {
 public:
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

 protected:
  Tracked();
  ~Tracked();

 private:
  template <typename T>
  friend class Ref;

  struct Slot {
    Tracked* target;
    std::uint32_t generation;  // raised when the target goes; never 0
  };

  [[noreturn]] static void ThrowEmptyRef();

  // The table belongs to the process, so that a reference from an earlier run reads as empty too.
  static inline constinit std::vector<Slot> slots_;
  static inline constinit std::vector<std::uint32_t> freeSlots_;
  std::uint32_t slot_;
};

// A reference that may outlive its target: it reads as empty from then on, and using an empty one throws.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& target) : Ref(&target) {}
  Ref(T* target) {
    if (target == nullptr) return;
    slot_ = static_cast<const Tracked*>(target)->slot_;
    generation_ = Tracked::slots_[slot_].generation;
  }
  template <typename Derived>
  requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(Ref<Derived> other) : Ref(other.Get()) {}

  explicit operator bool() const { return generation_ != 0 && Tracked::slots_[slot_].generation == generation_; }
  T* Get() const { return *this ? static_cast<T*>(Tracked::slots_[slot_].target) : nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!*this) Tracked::ThrowEmptyRef();
    return *static_cast<T*>(Tracked::slots_[slot_].target);
  }

  bool operator==(const Ref&) const = default;

 private:
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};
