#pragma once

#include <array>
#include <vector>

#include "engine/draw/Renderer.h"

// Many pieces of sprites that are laid down once and never move, in its object's units (world units, that is,
// outside a canvas). They are drawn in the order they were added.
class MeshRenderer final : public Renderer {
 public:
  explicit MeshRenderer(Sorting place) { sorting = place; }

  // A whole sprite around its pivot; at scale 1, 72 of its canvas units to a unit.
  void AddSprite(const Sprite& sprite, Vec2 position, float degrees = 0, Vec2 scale = {1, 1}, Color tint = {});
  // A part of an untrimmed sprite (0 to 1 from its top left), stretched over the corners: upper left, upper right,
  // lower right, lower left.
  void AddQuad(const Sprite& sprite, const std::array<Vec2, 4>& corners, Rect part = {{0, 0}, {1, 1}}, Color tint = {});

 private:
  struct Piece {
    Sprite sprite;
    std::array<Vec2, 4> corners;
    Rect part;
    Color tint;
  };

  void Draw(Painter& painter) override;

  std::vector<Piece> pieces_;
};
