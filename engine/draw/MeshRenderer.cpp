/*
 * Works out corners when a piece is added, so drawing only replays the stored pieces.
 */
#include "engine/draw/MeshRenderer.h"

#include "engine/draw/Painter.h"
#include "engine/draw/Screen.h"

void MeshRenderer::AddSprite(const Sprite& sprite, Vec2 position, float degrees, Vec2 scale, Color tint) {
  const Affine placement = Affine::From(position, degrees, scale / kCanvasUnitsPerWorldUnit);
  // The ink box matches the sprite's uv, so the whole part is used.
  AddQuad(sprite, Painter::Corners(sprite.Data().ink, placement), {{0, 0}, {1, 1}}, tint);
}

void MeshRenderer::AddQuad(const Sprite& sprite, const std::array<Vec2, 4>& corners, Rect part, Color tint) {
  pieces_.push_back({sprite, corners, part, tint});
}

void MeshRenderer::Draw(Painter& painter) {
  painter.Begin(*this);
  for (const Piece& piece : pieces_) {
    // Looked up at each draw, so pieces follow an atlas that has moved its sprites.
    const SpriteData& sprite = piece.sprite.Data();
    painter.AddQuad(*sprite.texture, piece.corners, sprite.uv.Part(piece.part), color * piece.tint);
  }
}
