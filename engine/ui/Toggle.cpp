/*
 * Switches a toggle together with its mark; in a group, the previous choice is turned off before
 * the new one reports.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/Object.h"

Toggle::Toggle(Vec2 boxSize, Object& mark, Ref<ToggleGroup> group) : Button(boxSize), mark_(mark), group_(group) {
  mark.SetActive(false);
}

void Toggle::SetOn(bool on) {
  if (on_ == on) return;
  if (on && group_) {
    if (const Ref<Toggle> last = std::exchange(group_->current_, this)) last->SetOn(false);
  }
  on_ = on;
  mark_->SetActive(on);
  if (onValueChanged) onValueChanged(on);
}
