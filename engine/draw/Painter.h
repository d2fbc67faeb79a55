#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/draw/Batcher.h"
#include "engine/draw/Renderer.h"

// Walks the scene and turns what its visuals draw, each in its own object's frame, into a DrawList.
class Painter {
 public:
  // Upper left, upper right, lower right, lower left.
  static std::array<Vec2, 4> Corners(const Rect& box, const Affine& placement = {});

  const DrawList& Paint(const Object& world);

  // For a visual's Draw. Begin says whose triangles follow.
  void Begin(const Renderer& renderer);
  void AddSprite(const SpriteData& sprite, const Affine& placement, Color color);
  void AddQuad(const Texture& texture, const std::array<Vec2, 4>& corners, const Rect& uv, Color color);
  void AddTriangles(const Texture& texture, std::span<const Vertex> vertices, Color color);

  const PaintState& State() const { return state_; }
  DrawList& List() { return list_; }

 private:
  void Visit(const Object& object, const PaintState& above);
  Color32 Premultiplied(Color color) const;

  Affine view_;
  PaintState state_;
  Affine toScreen_;
  bool additive_ = false;
  Batcher batcher_;
  DrawList list_;
};
