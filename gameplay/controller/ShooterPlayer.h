#pragma once

#include "engine/core/Component.h"
#include "engine/core/RunStatic.h"

// Beside the shooter's collider: a press on it asks for the two balls to be swapped.
class ShooterPlayer final : public Component {
 public:
  static inline RunStatic<Event> actionChangeBall;

 private:
  void OnPointerDown() override { actionChangeBall->Raise(); }
};
