/*
 * Builds a hidden original from a template, and further copies from the same template on request.
 */
#include "engine/core/Prototype.h"

// The object is hidden while still inside the template, before its components would wake.
Prototype& Prototype::Make(Object& parent, Template build) {
  Object& original = Instantiate([&](Object& under) -> Object& { return build(under).SetActive(false); }, parent);
  return original.Add<Prototype>(std::move(build));
}

// Reads the original's placement now, so later changes to it reach later copies.
Object& Prototype::Copy() const {
  const Object& original = GetObject();
  return Instantiate(
      [this, &original](Object& parent) -> Object& {
        return build_(parent)
            .SetLocalPosition(original.LocalPosition())
            .SetLocalRotation(original.LocalRotation())
            .SetLocalScale(original.LocalScale());
      },
      *original.Parent());
}
