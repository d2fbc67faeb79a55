/*
 * Turns sprites and trails into four-cornered patches, kept in the order in which they were added.
 * A ribbon is cut twice: first into tiles, then each tile into slices short enough to pass for
 * straight in a bend.
 */
#include "scenes/level/scenery/Collage.h"

#include <algorithm>

#include "engine/draw/Painter.h"

namespace {

constexpr float kShortestPatch = 6;
constexpr float kLargestTurnDegrees = 4;

}  // namespace

void Collage::Stamp(std::string sprite, Vec2 centre, Vec2 size, float degrees) {
  Add({std::move(sprite), Painter::Corners(Rect::Around({}, size), Affine::From(centre, degrees, {1, 1}))});
}

// An atlas cannot repeat a sprite, so no patch may reach over the end of a tile.
void Collage::Lay(const Trail& trail, const Ribbon& ribbon) {
  const Vec2 size = ribbon.tile.size;
  for (float tileStart = ribbon.from; tileStart < ribbon.to; tileStart += size.x) {
    // The last tile is cut off at the ribbon's end, not squeezed: 200 units of a 160-unit tile
    // give one whole tile and the first quarter of another.
    const float tileEnd = std::min(tileStart + size.x, ribbon.to);
    for (float start = tileStart; start < tileEnd;) {
      const float end = EndOfStraight(trail, start, tileEnd);
      std::array corners = CornersOn(trail, start, end, size.y / 2, -size.y / 2);
      for (Vec2& corner : corners) corner += ribbon.shift;
      Add({.sprite = std::string(ribbon.tile.name),
           .corners = corners,
           .left = (start - tileStart) / size.x,
           .right = Clamp01((end - tileStart) / size.x),
           .alpha = ribbon.alpha});
      start = end;
    }
  }
}

std::array<Vec2, 4> CornersOn(const Trail& trail, float from, float to, float upper, float lower) {
  return {trail.At(from, upper), trail.At(to, upper), trail.At(to, lower), trail.At(from, lower)};
}

// Each step is compared with the heading at `from`, not with the step before, so a slow bend adds
// up and still ends the patch.
float EndOfStraight(const Trail& trail, float from, float limit) {
  const float heading = trail.Heading(from);
  float end = from + kShortestPatch;
  while (end < limit && std::abs(TurnBetween(heading, trail.Heading(end))) < kLargestTurnDegrees) end += kShortestPatch;
  return std::min(end, limit);
}
