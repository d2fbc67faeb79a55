/*
 * Adds a canvas to a new child object, scaled down so that lengths beneath it are canvas units.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Object.h"
#include "engine/draw/Screen.h"

Object& Canvas::Make(Object& parent, std::string_view name, Sorting sorting) {
  Object& canvas = parent.AddChild(name).SetLocalScale(1 / kCanvasUnitsPerWorldUnit);
  canvas.Add<Canvas>(sorting);
  return canvas;
}
