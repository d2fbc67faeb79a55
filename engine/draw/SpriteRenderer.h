#pragma once

#include "engine/draw/Renderer.h"

// A sprite in the world, around its pivot, 72 of its canvas units to a unit of its object.
class SpriteRenderer final : public SpriteView {
 public:
  explicit SpriteRenderer(Sprite shown = {}, Sorting place = {}) {
    sprite = std::move(shown);
    sorting = place;
  }

  // Enlarges this sprite alone, without the object's collider and children.
  float zoom = 1;

 private:
  void Draw(Painter& painter) override;
};
