#pragma once

#include "engine/ui/Text.h"

// Paints every glyph of the Text on its object from one colour at the top to another at the bottom.
class GradientText final : public TextEffect {
 public:
  GradientText() = default;
  GradientText(Color top, Color bottom) : colorTop(top), colorBottom(bottom) {}

  void ModifyMesh(std::vector<Vertex>& vertices) override;

  Color colorTop{1, 0, 0, 1};
  Color colorBottom{0, 1, 0, 1};
};
