/*
 * Holds the list of controls and the state of a single press, which Handle updates and IsPressed
 * reads.
 */
#pragma once

#include <vector>

#include "engine/core/BaseSingleton.h"
#include "engine/ports/InputEvent.h"
#include "engine/ui/Control.h"

// Hands the pointer to the control that is drawn in front.
class Controls : public BaseSingleton<Controls> {
 public:
  static bool IsOverInterface(Vec2 screenPoint);
  static Ref<Control> FrontmostAt(Vec2 screenPoint);

  void Add(Control& control);
  void Handle(const InputEvent& event);
  // False while the pointer has slid off the pressed control, though a release back on it still
  // taps.
  bool IsPressed(const Control& control) const { return pointerIsOnPressed_ && pressed_.Get() == &control; }

 private:
  std::vector<Ref<Control>> controls_;
  Ref<Control> pressed_;
  bool pointerIsOnPressed_ = false;
};
