/*
 * Finds the frontmost control under the pointer and makes a tap of a press and a release on the
 * same one. Handle keeps the pressed control from one event to the next. A control that ignores
 * taps can still be the frontmost, which is how it blocks those behind it.
 */
#include "engine/ui/Controls.h"

#include <algorithm>

#include "engine/core/Guard.h"
#include "engine/core/Object.h"
#include "engine/draw/Camera.h"
#include "engine/ui/Canvas.h"

namespace {

// Compares like the order of drawing: the nearest canvas's sorting, then the way down the hierarchy.
std::pair<Sorting, std::vector<int>> Depth(const Control& control) {
  std::optional<Sorting> sorting;
  std::vector<int> path;
  for (const Object* object = &control.GetObject(); object->Parent() != nullptr; object = object->Parent()) {
    if (const auto* canvas = object->Find<Canvas>(); canvas != nullptr && !sorting) sorting = canvas->sorting;
    // Put in front, so that the path reads from the top down. Vectors compare item by item and a
    // prefix is the smaller: {2, 0} is in front of its parent {2}, and {3} in front of both.
    path.insert(path.begin(), object->SiblingIndex());
  }
  return {sorting.value_or(Sorting{}), path};
}

bool IsUnder(Ref<Control> control, Vec2 worldPoint) {
  return control && control->IsActiveAndEnabled() && control->Contains(worldPoint);
}

}  // namespace

bool Controls::IsOverInterface(Vec2 screenPoint) {
  const Vec2 point = Camera::ScreenToWorld(screenPoint);
  return std::ranges::any_of(Instance().controls_, [point](Ref<Control> control) { return IsUnder(control, point); });
}

Ref<Control> Controls::FrontmostAt(Vec2 screenPoint) {
  const Vec2 point = Camera::ScreenToWorld(screenPoint);
  Ref<Control> front;
  for (const Ref<Control> control : Instance().controls_) {
    if (IsUnder(control, point) && (!front || Depth(*control) > Depth(*front))) front = control;
  }
  return front;
}

void Controls::Add(Control& control) {
  // Controls that are gone leave the list only here, so whoever walks it checks each Ref first.
  std::erase_if(controls_, [](Ref<Control> old) { return !old; });
  controls_.emplace_back(control);
}

void Controls::Handle(const InputEvent& event) {
  if (event.kind == InputEvent::Kind::KeyDown) return;
  if (event.kind == InputEvent::Kind::PointerDown) {
    pressed_ = FrontmostAt(event.position);
    if (pressed_ && !pressed_->TakesTaps()) pressed_ = nullptr;
  }
  // Worked out anew for each pointer event: sliding off the control lifts the press, and sliding
  // back restores it.
  pointerIsOnPressed_ = pressed_ && FrontmostAt(event.position) == pressed_;
  if (event.kind != InputEvent::Kind::PointerUp) return;

  // Cleared before the handler runs, so the control no longer counts as pressed during its own
  // tap.
  const Ref<Control> control = std::exchange(pressed_, nullptr);
  // Asked again, since the control may have been made deaf after the pointer went down.
  if (pointerIsOnPressed_ && control->TakesTaps()) Guard(control->GetObject(), [&] { control->Tapped(); });
}
