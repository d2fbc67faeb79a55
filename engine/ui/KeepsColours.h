#pragma once

#include "engine/draw/Visual.h"

// What is drawn on and beneath its object keeps its colours on a button that is not interactable, while the rest of
// the button turns grey: the picture of what a locked button would give.
class KeepsColours final : public Visual {
 private:
  void Style(PaintState& state) const override { state.grey = false; }
};
