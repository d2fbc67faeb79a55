/*
 * Walks the object tree depth first, passing a PaintState down by value, and feeds the visuals'
 * triangles to the Batcher in screen units. On each object the visuals first style the state and
 * then draw with it, before its children are visited. Begin must precede a visual's triangles, as
 * it sets their sorting and blending.
 */
#include "engine/draw/Painter.h"

#include "engine/core/Guard.h"
#include "engine/core/Object.h"
#include "engine/draw/Camera.h"

namespace {
constexpr Color kGreyTint{0.86f, 0.86f, 0.86f, 1};
}  // namespace

std::array<Vec2, 4> Painter::Corners(const Rect& box, const Affine& placement) {
  return {placement.Point({box.min.x, box.max.y}), placement.Point(box.max), placement.Point({box.max.x, box.min.y}),
          placement.Point(box.min)};
}

const DrawList& Painter::Paint(const Object& world) {
  list_.missingGlyphs = 0;
  list_.overflowingTexts.clear();
  view_ = Camera::WorldToScreen();
  Visit(world, {});
  batcher_.Finish(list_);
  return list_;
}

void Painter::Visit(const Object& object, const PaintState& above) {
  if (!object.IsActive() || object.Opacity() <= 0) return;
  PaintState state = above;
  state.toWorld = object.DrawnIn(above.toWorld);
  // Opacities multiply down the tree: 0.5 under 0.5 gives 0.25.
  state.tint.a *= Clamp01(object.Opacity());
  // An object scaled to nothing is skipped with its whole subtree.
  if (state.toWorld.Determinant() == 0) return;

  const auto forEachVisual = [&object](auto&& step) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
      Component& component = object.ComponentAt(i);
      if (!component.IsActiveAndEnabled()) continue;
      if (auto* visual = dynamic_cast<Visual*>(&component)) Guard(object, [&] { step(*visual); });
    }
  };
  forEachVisual([&](Visual& visual) { visual.Style(state); });
  // Set only after every Style has run, so all of the object's visuals draw with the finished
  // state. Visiting children overwrites it, which is why they are handed the local copy.
  state_ = state;
  toScreen_ = view_ * state.toWorld;
  forEachVisual([&](Visual& visual) { visual.Draw(*this); });

  for (int i = 0; i < object.ChildCount(); ++i) Visit(object.Child(i), state);
}

void Painter::Begin(const Renderer& renderer) {
  additive_ = renderer.additive;
  batcher_.Begin(state_.group.value_or(renderer.sorting));
}

void Painter::AddSprite(const SpriteData& sprite, const Affine& placement, Color color) {
  const SpriteData& shown = state_.grey && sprite.grey != nullptr ? *sprite.grey : sprite;
  AddQuad(*shown.texture, Corners(shown.ink, placement), shown.uv, color);
}

void Painter::AddQuad(const Texture& texture, const std::array<Vec2, 4>& corners, const Rect& uv, Color color) {
  // Zero alpha would premultiply to nothing, even for additive drawing.
  if (color.a <= 0) return;
  std::array<Vec2, 4> onScreen;
  for (std::size_t i = 0; i < corners.size(); ++i) onScreen[i] = toScreen_.Point(corners[i]);
  for (const Vertex& vertex : QuadVertices(onScreen, uv, Premultiplied(color))) batcher_.Add(texture, vertex);
}

void Painter::AddTriangles(const Texture& texture, std::span<const Vertex> vertices, Color color) {
  if (color.a <= 0) return;
  for (const Vertex& vertex : vertices) {
    batcher_.Add(texture, {toScreen_.Point(vertex.position), Premultiplied(color * vertex.color.ToColor()), vertex.uv});
  }
}

// Half-transparent red becomes (0.5, 0, 0, 0.5). Additive drawing keeps the red but sets alpha to
// 0, so nothing behind is dimmed.
Color32 Painter::Premultiplied(Color color) const {
  const Color tinted = color * state_.tint * (state_.grey ? kGreyTint : kWhite);
  const float alpha = Clamp01(tinted.a);
  return Color32::From((tinted * alpha).WithAlpha(additive_ ? 0 : alpha));
}
