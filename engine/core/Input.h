#pragma once

#include <cstdint>

#include "engine/core/RunStatic.h"
#include "engine/ports/InputEvent.h"

// The state of the pointer and the keys. Presses and releases are latched until a physics step has seen them, so a
// tap shorter than a step is not lost.
class Input {
 public:
  // A screen point. A step that sees a release sees the place of that release.
  static Vec2 PointerPosition() { return state_->released ? state_->releasePosition : state_->position; }
  static bool PointerHeld() { return state_->held; }
  static bool PointerPressedThisStep() { return state_->pressed; }
  static bool PointerReleasedThisStep() { return state_->released; }

  // The key went down in this frame.
  static bool KeyDown(Key key) { return (state_->keys & Bit(key)) != 0; }
  // The same, but only in a run that has the developer keys switched on.
  static bool DeveloperKeyDown(Key key);

 private:
  friend class Runtime;

  static std::uint32_t Bit(Key key) { return 1u << static_cast<unsigned>(key); }
  static void BeginFrame() { state_->keys = 0; }
  static void Apply(const InputEvent& event);
  static void EndStep() { state_->pressed = state_->released = false; }

  struct State {
    Vec2 position{};
    Vec2 releasePosition{};
    bool held = false;
    bool pressed = false;
    bool released = false;
    std::uint32_t keys = 0;
  };
  static RunStatic<State> state_;
};
