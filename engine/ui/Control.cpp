/*
 * Enters controls into the list of Controls and tells it where they lie and whether they take
 * taps.
 */
#include "engine/ui/Control.h"

#include "engine/core/Object.h"
#include "engine/math/Rect.h"
#include "engine/ui/Controls.h"

void Control::Awake() { Controls::Instance().Add(*this); }

bool Control::Contains(Vec2 worldPoint) const {
  const Affine world = GetObject().ToWorld();
  // A control scaled to nothing has no inverse and contains no point.
  if (world.Determinant() == 0) return false;
  const Vec2 point = world.InversePoint(worldPoint);
  // Dividing by the size turns the oval into a circle of diameter 1: for a size of (200, 100), the
  // point (60, 30) becomes (0.3, 0.3), about 0.42 from the centre and so inside.
  return round ? glm::length(point / size) <= 0.5f : Rect::Around({}, size).Contains(point);
}

bool Control::TakesTaps() const {
  for (const Object* object = &GetObject(); object != nullptr; object = object->Parent()) {
    const auto* group = object->Find<ControlGroup>();
    if (group != nullptr && !group->interactable) return false;
  }
  return interactable && IsActiveAndEnabled();
}

bool Control::IsPressed() const { return Controls::Instance().IsPressed(*this); }
