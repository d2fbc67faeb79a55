/*
 * Folds input events into the state that steps read. A press and a release between two steps leave
 * both flags set, with held already false.
 */
#include "engine/core/Input.h"

#include "engine/core/Runtime.h"

RunStatic<Input::State> Input::state_;

bool Input::DeveloperKeyDown(Key key) { return KeyDown(key) && Runtime::Current().Options().developerKeys; }

void Input::Apply(const InputEvent& event) {
  State& input = *state_;
  if (event.kind == InputEvent::Kind::KeyDown) {
    input.keys |= Bit(event.key);
    return;
  }
  input.position = event.position;
  if (event.kind == InputEvent::Kind::PointerDown) {
    input.held = input.pressed = true;
  } else if (event.kind == InputEvent::Kind::PointerUp && input.held) {
    input.held = false;
    input.released = true;
    input.releasePosition = event.position;
  }
}
