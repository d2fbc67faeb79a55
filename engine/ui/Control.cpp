#include "engine/ui/Control.h"

#include "engine/core/Object.h"
#include "engine/math/Rect.h"
#include "engine/ui/Controls.h"

void Control::Awake() { Controls::Instance().Add(*this); }

bool Control::Contains(Vec2 worldPoint) const {
  const Affine world = GetObject().ToWorld();
  return world.Determinant() != 0 && Rect::Around({}, size).Contains(world.InversePoint(worldPoint));
}

bool Control::TakesTaps() const {
  for (const Object* object = &GetObject(); object != nullptr; object = object->Parent()) {
    const auto* group = object->Find<ControlGroup>();
    if (group != nullptr && !group->interactable) return false;
  }
  return interactable && IsActiveAndEnabled();
}

bool Control::IsPressed() const { return Controls::Instance().IsPressed(*this); }
