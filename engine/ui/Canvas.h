#pragma once

#include "engine/draw/Visual.h"

// Draws everything beneath it as one group, in the order of the hierarchy. A canvas within a canvas leaves the outer
// one's group and takes its own place in the picture.
class Canvas final : public Visual {
 public:
  // Makes an object in the world (at the scene's root, a screen-filling one) whose children are in canvas units.
  static Object& Make(Object& parent, std::string_view name, Sorting sorting);

  explicit Canvas(Sorting place) : sorting(place) {}

  Sorting sorting;

 private:
  void Style(PaintState& state) const override { state.group = sorting; }
};
