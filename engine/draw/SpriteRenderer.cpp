/*
 * Draws its sprite with the pivot at the object's origin, or nothing without a sprite.
 */
#include "engine/draw/SpriteRenderer.h"

#include "engine/draw/Painter.h"
#include "engine/draw/Screen.h"

void SpriteRenderer::Draw(Painter& painter) {
  if (!sprite) return;
  painter.Begin(*this);
  painter.AddSprite(sprite.Data(), Affine::From({}, 0, Vec2(zoom / kCanvasUnitsPerWorldUnit)), color);
}
