#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/draw/Texture.h"
#include "engine/draw/Vertex.h"

// One frame's picture: triangles in screen units, back to front, valid until the next frame runs.
//
// Vertex colours are premultiplied, and the platform premultiplies its textures and blends with (one, one minus
// source alpha). Light is then simply a colour with no alpha, and additive sprites share a batch with the rest.
struct DrawList {
  struct Batch {
    const Texture* texture = nullptr;
    std::size_t first = 0;
    std::size_t count = 0;
  };

  std::vector<Vertex> vertices;  // three a triangle
  std::vector<Batch> batches;

  // What went wrong with the frame's texts.
  int missingGlyphs = 0;
  std::vector<std::string> overflowingTexts;
};
