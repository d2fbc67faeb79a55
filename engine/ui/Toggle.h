#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Button.h"

class Toggle;

// Keeps exactly one of its toggles on, once one has been.
class ToggleGroup final : public Component {
 private:
  friend class Toggle;
  Ref<Toggle> current_;
};

// A button that is on or off. It starts off.
class Toggle final : public Button {
 public:
  // `mark` is shown while the toggle is on.
  Toggle(Vec2 boxSize, Object& mark, Ref<ToggleGroup> group = {});

  bool IsOn() const { return on_; }
  // Runs the handler when the value changes. The group's last choice is switched off first.
  void SetOn(bool on);

  std::function<void(bool)> onValueChanged;

 private:
  void Tapped() override { SetOn(group_ ? true : !on_); }

  Ref<Object> mark_;
  Ref<ToggleGroup> group_;
  bool on_ = false;
};
