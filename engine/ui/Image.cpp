/*
 * Draws a sprite as one quad, or as up to nine when it has slice borders, cut off on the right by
 * the fill amount. Draw chooses the sprite's twin and shares out box and texture among the pieces;
 * DrawPart trims each piece or drops it. A size of (0, 0) stands for the sprite's own frame.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>

#include "engine/draw/Painter.h"
#include "engine/draw/Screen.h"

namespace {

// Below this share of its size a sprite skips texels, and its fine lines turn ragged.
constexpr float kHalfTwinScale = 0.6f;

// The four edges of the three slices along one axis. Borders that do not fit shrink together.
std::array<float, 4> SliceEdges(float min, float max, float lowBorder, float highBorder) {
  // Borders of 30 and 10 on a length of 20 give a fit of 0.5 and the edges 0, 15, 15, 20. The 1
  // keeps absent borders from dividing by zero.
  const float fit = std::min(1.0f, (max - min) / std::max(lowBorder + highBorder, 1.0f));
  return {min, min + lowBorder * fit, max - highBorder * fit, max};
}

}  // namespace

const SpriteData& Image::TwinFor(const PaintState& state) const {
  const SpriteData& data = sprite.Data();
  // Grey goes before half size, so a grey sprite keeps its grey twin however small it is drawn.
  if ((grey || state.grey) && data.grey != nullptr) return *data.grey;
  if (data.half == nullptr) return data;
  const float stretch = size == Vec2(0) ? 1 : size.x / data.frame.Size().x;
  // Judged by width alone: a frame 100 wide drawn 50 canvas units wide gives 0.5 and takes the
  // half twin.
  const float scale = glm::length(state.toWorld.xAxis) * kCanvasUnitsPerWorldUnit * stretch;
  return scale < kHalfTwinScale ? *data.half : data;
}

void Image::Draw(Painter& painter) {
  if (!sprite) return;
  const SpriteData& data = TwinFor(painter.State());
  const Rect box = size == Vec2(0) ? data.frame : Rect::Around({}, size);
  const float rightEdge = Lerp(box.min.x, box.max.x, Clamp01(fillAmount));
  const Vec2 frameSize = data.frame.Size();
  painter.Begin(*this);

  if (data.sliceMin + data.sliceMax == Vec2(0)) {
    // Only the ink is drawn. Its share of the frame is carried over to the box, so the empty
    // margins stretch along with it.
    const Rect inkShare{(data.ink.min - data.frame.min) / frameSize, (data.ink.max - data.frame.min) / frameSize};
    return DrawPart(painter, data, box.Part(inkShare), data.uv, rightEdge);
  }

  const auto xs = SliceEdges(box.min.x, box.max.x, data.sliceMin.x, data.sliceMax.x);
  const auto ys = SliceEdges(box.min.y, box.max.y, data.sliceMin.y, data.sliceMax.y);
  const std::array us{0.0f, data.sliceMin.x / frameSize.x, 1 - data.sliceMax.x / frameSize.x, 1.0f};
  // Falls from 1 to 0 because v runs down while y runs up; hence the next row's v is the smaller
  // one below.
  const std::array vs{1.0f, 1 - data.sliceMin.y / frameSize.y, data.sliceMax.y / frameSize.y, 0.0f};
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      DrawPart(painter, data, {{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}},
               data.uv.Part({{us[column], vs[row + 1]}, {us[column + 1], vs[row]}}), rightEdge);
    }
  }
}

void Image::DrawPart(Painter& painter, const SpriteData& data, Rect box, Rect uv, float rightEdge) const {
  if (box.min.x >= std::min(box.max.x, rightEdge) || box.min.y >= box.max.y) return;
  if (box.max.x > rightEdge) {
    // Must come before the box is cut, since it needs the full width: a box from 0 to 10 with its
    // edge at 4 keeps 0.4 of its texture.
    uv.max.x = Lerp(uv.min.x, uv.max.x, (rightEdge - box.min.x) / box.Size().x);
    box.max.x = rightEdge;
  }
  painter.AddQuad(*data.texture, Painter::Corners(box), uv, color);
}
