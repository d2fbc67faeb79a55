/*
 * Keeps the handler for taps and alters the paint state of a button that is pressed or not
 * interactable.
 */
#include "engine/ui/Button.h"

namespace {
constexpr float kPressedScale = 0.94f;
constexpr Color kPressedTint{0.88f, 0.88f, 0.88f, 1};
}  // namespace

Button& Button::OnTap(std::function<void()> handler) {
  handler_ = std::move(handler);
  return *this;
}

void Button::Tapped() {
  if (handler_) handler_();
}

void Button::Style(PaintState& state) const {
  if (!interactable) {
    state.grey = true;
  } else if (showsPress && IsPressed()) {
    // Multiplied on the right, the scale works in the button's own frame and shrinks it towards
    // its centre.
    state.toWorld = state.toWorld * Affine::From({}, 0, Vec2(kPressedScale));
    state.tint = state.tint * kPressedTint;
  }
}
