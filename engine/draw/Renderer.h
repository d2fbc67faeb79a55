#pragma once

#include "engine/draw/Sprite.h"
#include "engine/draw/Visual.h"

// Something drawn in a colour.
class Renderer : public Visual {
 public:
  Color color;
  // Its own place in the picture. Under a canvas the canvas decides instead.
  Sorting sorting;
  // Adds its light to what lies behind, rather than covering it.
  bool additive = false;
};

// A renderer of one sprite, which may be none.
class SpriteView : public Renderer {
 public:
  Sprite sprite;
};
