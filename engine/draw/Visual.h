#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/draw/Sorting.h"
#include "engine/math/Affine.h"
#include "engine/math/Color.h"

class Painter;

// What an object hands down to everything drawn on and beneath it.
struct PaintState {
  Affine toWorld;
  Color tint;
  std::optional<Sorting> group;  // of the nearest canvas above
  bool grey = false;             // the disabled look: colourless twins, a little darker
};

// A component with a say in the picture, while it is switched on.
class Visual : public Component {
 protected:
  friend class Painter;

  // Before anything on this object is drawn.
  virtual void Style(PaintState& /*state*/) const {}
  virtual void Draw(Painter& /*painter*/) {}
};
