#pragma once

#include <functional>

#include "engine/ui/Control.h"

// A control that calls its handler when it is tapped. All that is drawn on and beneath its object shrinks and darkens
// while it is pressed, and turns grey while it is not interactable, but for what a KeepsColours keeps.
class Button : public Control {
 public:
  using Control::Control;

  Button& OnTap(std::function<void()> handler);
  // Calls a member of a component, for as long as that component exists.
  template <typename Target, typename Handler, typename... Arguments>
  Button& OnTap(Target& target, Handler handler, Arguments... arguments) {
    return OnTap([alive = Ref<Target>(target), handler, arguments...] {
      if (alive) (*alive.*handler)(arguments...);
    });
  }

  // Off for a button that is a whole backdrop, which should not flinch.
  bool showsPress = true;

 protected:
  void Tapped() override;
  void Style(PaintState& state) const override;

 private:
  std::function<void()> handler_;
};
