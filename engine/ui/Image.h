#pragma once

#include "engine/draw/Renderer.h"

// A sprite in canvas units. Without a size it is shown as drawn, around its pivot. With one it fills a box centred
// on its object: nine-sliced if the sprite has borders, else stretched.
class Image final : public SpriteView {
 public:
  explicit Image(Sprite shown = {}, Vec2 boxSize = {}) : size(boxSize) { sprite = std::move(shown); }

  Vec2 size;
  // Only this share of the width is shown, from the left.
  float fillAmount = 1;
  // Shows the sprite's colourless twin.
  bool grey = false;

 private:
  void Draw(Painter& painter) override;
  const SpriteData& TwinFor(const PaintState& state) const;
  void DrawPart(Painter& painter, const SpriteData& data, Rect box, Rect uv, float rightEdge) const;
};
