/*
 * Overwrites vertex colours while active, relying on six vertices per glyph in a fixed order.
 */
#include "ui/widgets/GradientText.h"

namespace {

constexpr std::array kIsUpperVertex{true, true, false, false, false, true};

}  // namespace

void GradientText::ModifyMesh(std::vector<Vertex>& vertices) {
  if (!IsActiveAndEnabled()) return;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    // Vertex 8 gives 8 % 6 = 2, a lower corner.
    vertices[i].color = Color32::From(kIsUpperVertex[i % kIsUpperVertex.size()] ? colorTop : colorBottom);
  }
}
