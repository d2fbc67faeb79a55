/*
 * Draws the worn ground and the track itself as patches on the floor. Everything is placed by
 * distance along a trail and offset to its side; rings round the hole and the shooter are trails
 * too, bent into circles. A track is built from the bottom up: bed, arrows, then shade and kerb
 * for each side, and weeds last.
 */
#include "scenes/level/scenery/Track.h"

#include <algorithm>

#include "scenes/level/scenery/Cutouts.h"

namespace {

constexpr Vec2 kTowardsLight{-0.45f, 0.89f};
constexpr Vec2 kVergeShift{1.5f, -2.5f};
constexpr float kApronRadius = 64;
constexpr float kHoleApronRadius = 36;
constexpr float kHoleApronWidth = 76;
constexpr float kRingStepDegrees = 5;
constexpr float kTilesPerRing = 3;

constexpr float kShadeAside = 26;
constexpr float kShadeHalfWidth = 15;
constexpr float kDeepestShade = 0.75f;

constexpr float kArrowSpacing = 62;
constexpr float kKerbAside = 34.5f;
constexpr float kKerbEndBeforeHole = 40;
constexpr float kShortestKerb = 24;
constexpr float kLongestKerb = 40;
constexpr float kKerbShorteningPerDegree = 0.55f;

constexpr float kWeedAside = 46;
constexpr float kLeastWeedSpacing = 110;
constexpr float kMostWeedSpacing = 300;
constexpr float kSmallestWeed = 0.75f;

constexpr float kSides[] = {1, -1};

// The bed is a groove: the kerb nearer to the light throws a shadow into it.
void LayShade(Collage& floor, const Trail& trail, float side) {
  const float aside = side * kShadeAside;
  for (float start = 0; start < trail.Length();) {
    const float end = EndOfStraight(trail, start, trail.Length());
    // Cosine of the angle between this side and the light, roughly 1 at most. Where the trail runs
    // along +x, the left side gets 0.89 and so an alpha of about 0.67, while the right side gets
    // -0.89 and no shade.
    const float facing = side * glm::dot(trail.Left((start + end) / 2), kTowardsLight);
    if (facing > 0) {
      floor.Add({.sprite = std::string(cutouts::kShade.name),
                 .corners = CornersOn(trail, start, end, aside + kShadeHalfWidth, aside - kShadeHalfWidth),
                 .alpha = kDeepestShade * facing});
    }
    start = end;
  }
}

// Stones are cut to fit: wedge-shaped and shorter in a bend, and turned so that their bright edge faces the light.
void LayKerb(Collage& floor, const Trail& kerb, Rng& rng) {
  const float half = cutouts::kKerb.size.y / 2;
  for (float start = 0; start < kerb.Length();) {
    const float bend = std::abs(TurnBetween(kerb.Heading(start), kerb.Heading(start + kLongestKerb)));
    // A bend of 20 degrees lowers the limit from 40 to 29; from about 29 degrees on, all stones
    // have the shortest length.
    const float longest = std::max(kShortestKerb, kLongestKerb - bend * kKerbShorteningPerDegree);
    float end = start + rng.Between(kShortestKerb, longest);
    // A rest under 12 units goes to this stone, so no sliver is left over. This also pulls back a
    // stone that would overshoot the end, and it lets the loop finish exactly there.
    if (kerb.Length() - end < kShortestKerb / 2) end = kerb.Length();

    std::array corners = CornersOn(kerb, start, end, half, -half);
    // Moving the corners on by two turns the sprite by half a turn while the stone keeps its
    // outline.
    if (glm::dot(kerb.Left(start), kTowardsLight) < 0) std::rotate(corners.begin(), corners.begin() + 2, corners.end());
    floor.Add({cutouts::kKerb.AnyVariant(rng), corners});
    start = end;
  }
}

void LayWeeds(Collage& floor, const Trail& trail, Rng& rng) {
  // Both ends stay bare for 110 units, so a trail of 220 or less gets no weeds.
  for (float at = kLeastWeedSpacing; at < trail.Length() - kLeastWeedSpacing;
       at += rng.Between(kLeastWeedSpacing, kMostWeedSpacing)) {
    const Vec2 place = trail.At(at, kSides[rng.Range(0, 2)] * kWeedAside);
    const Vec2 size = cutouts::kWeed.size * rng.Between(kSmallestWeed, 1);
    floor.Stamp(cutouts::kWeed.AnyVariant(rng), place, size);
  }
}

// The trail goes round twice and its middle lap is laid, because a trail's ends are straight and would not meet.
void LayVergeRing(Collage& floor, Vec2 centre, float radius, float width) {
  std::vector<Vec2> points;
  for (float angle = 0; angle <= 2 * 360; angle += kRingStepDegrees)
    points.push_back(centre + DirectionOf(angle) * radius);
  const Trail twice(std::move(points));
  const float lap = twice.Length() / 2;
  // The tile's width is a third of the lap, so exactly three fit and the ring closes without a cut
  // tile. For the shooter's apron, a lap of about 402 gives tiles of about 134.
  floor.Lay(twice, {{cutouts::kVerge.name, {lap / kTilesPerRing, width}}, lap / 2, lap * 3 / 2, kVergeShift});
}

}  // namespace

void LayVerge(Collage& floor, const Trail& trail) {
  floor.Lay(trail, {cutouts::kVerge, 0, trail.Length(), kVergeShift});
  LayVergeRing(floor, trail.Points().back(), kHoleApronRadius, kHoleApronWidth);
}

void LayApron(Collage& floor, Vec2 shooter) { LayVergeRing(floor, shooter, kApronRadius, cutouts::kVerge.size.y); }

void LayTrack(Collage& floor, const Trail& trail, Rng& rng) {
  floor.Lay(trail, {cutouts::kBed, 0, trail.Length()});
  // Arrows are counted back from the hole, so the last one is always 93 units before it. A trail
  // of 300 has them at 207, 145, 83 and 21.
  for (float at = trail.Length() - 1.5f * kArrowSpacing; at > 0; at -= kArrowSpacing) {
    floor.Stamp(std::string(cutouts::kArrow.name), trail.At(at), cutouts::kArrow.size, trail.Heading(at));
  }
  for (const float side : kSides) {
    LayShade(floor, trail, side);
    // The kerb gets a trail of its own, so stones are measured along the kerb, which is longer
    // than the middle line on the outside of a bend and shorter on the inside.
    LayKerb(floor, trail.Beside(side * kKerbAside, trail.Length() - kKerbEndBeforeHole), rng);
  }
  LayWeeds(floor, trail, rng);
}
