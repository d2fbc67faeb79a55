#pragma once

#include "engine/draw/Visual.h"

// A box of the interface, centred on its object, that keeps the pointer from whatever lies behind it.
// On its own it does no more than that.
class Control : public Visual {
 public:
  explicit Control(Vec2 boxSize) : size(boxSize) {}

  bool Contains(Vec2 worldPoint) const;
  // Neither it nor a group above it has been made deaf.
  bool TakesTaps() const;

  Vec2 size;
  bool interactable = true;
  // Only the oval within the box counts.
  bool round = false;

 protected:
  friend class Controls;

  void Awake() override;
  // The pointer went down and came up again on this control.
  virtual void Tapped() {}
  bool IsPressed() const;
};

// Lets all controls beneath it ignore taps, without a change of look. They still block the pointer.
class ControlGroup final : public Component {
 public:
  bool interactable = true;
};
