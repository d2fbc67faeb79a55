#pragma once

#include "engine/math/Vec.h"

// Escape is the device's back key; the others are the developer keys.
enum class Key { Escape, A, D, P, S, W, Digit1, F10 };

// Something the player did. A finger and the mouse are the same pointer.
struct InputEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown };

  Kind kind = Kind::PointerMove;
  Vec2 position{};  // a screen point; it may lie outside the screen
  Key key = Key::Escape;
};
