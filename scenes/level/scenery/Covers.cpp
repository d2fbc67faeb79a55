/*
 * Covers a stretch of trail with layers in one collage: a shadow, the repeated body, then an end
 * piece centred on each cut edge of the body. Their order matters, since later patches lie over
 * earlier ones. A tunnel gets trims on top as well.
 */
#include "scenes/level/scenery/Covers.h"

#include <algorithm>

#include "scenes/level/scenery/Cutouts.h"

namespace {

constexpr Vec2 kShadowShift{5, -8};
constexpr Vec2 kShadowTile{400, 132};
constexpr float kShadowAlpha = 0.6f;
constexpr float kShadowInset = 4;

constexpr float kTrimSpacing = 78;
constexpr float kTrimSway = 16;

void LayShadow(Collage& collage, const Trail& trail, float from, float to) {
  // The shade is stretched to 132 across, while a tunnel's body has 100 and a bridge's deck 96, so
  // it shows on both sides even after the shift.
  collage.Lay(
      trail, {{cutouts::kShade.name, kShadowTile}, from + kShadowInset, to - kShadowInset, kShadowShift, kShadowAlpha});
}

// An end piece is drawn facing +x, away from what it ends.
void StampEnds(Collage& collage, const Cutout& piece, const Trail& trail, float from, float to) {
  collage.Stamp(std::string(piece.name), trail.At(from), piece.size, trail.Heading(from) + 180);
  collage.Stamp(std::string(piece.name), trail.At(to), piece.size, trail.Heading(to));
}

}  // namespace

void LayTunnel(Collage& roofs, const Trail& trail, float from, float to, Rng& rng) {
  LayShadow(roofs, trail, from, to);
  roofs.Lay(trail, {cutouts::kTunnelBody, from, to});
  StampEnds(roofs, cutouts::kTunnelMouth, trail, from, to);

  // A stretch of 200 gets 2 trims, at one third and two thirds of its length; one under 156 gets a
  // single trim in its middle.
  const int trims = std::max(1, static_cast<int>((to - from) / kTrimSpacing));
  const int first = rng.Range(0, cutouts::kTunnelTrim.variants);
  for (int i = 0; i < trims; ++i) {
    const float at = Lerp(from, to, static_cast<float>(i + 1) / static_cast<float>(trims + 1));
    roofs.Stamp(cutouts::kTunnelTrim.Variant((first + i) % cutouts::kTunnelTrim.variants),
                trail.At(at, i % 2 == 0 ? kTrimSway : -kTrimSway), cutouts::kTunnelTrim.size);
  }
}

void LayBridge(Collage& decks, const Trail& trail, float from, float to) {
  LayShadow(decks, trail, from, to);
  decks.Lay(trail, {cutouts::kBridgeDeck, from, to});
  StampEnds(decks, cutouts::kBridgeEnd, trail, from, to);
}
