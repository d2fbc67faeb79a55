#include "scenes/level/scenery/Props.h"

#include <algorithm>
#include <optional>

#include "scenes/level/scenery/Cutouts.h"

namespace {

// How one size of prop is strewn.
struct Strewing {
  Cutout cutout;
  int most = 0;
  float radius = 0;    // the room that it needs at full size
  float smallest = 1;  // how far it may shrink to fit
  float apart = 0;     // from others of its kind, so that the ground stays calm
  int tries = 1;       // it takes the roomiest of this many spots
};

constexpr Strewing kStrewings[] = {
    {.cutout = cutouts::kFeature, .most = 2, .radius = 108, .smallest = 0.64f, .apart = 380, .tries = 40},
    {.cutout = cutouts::kProp, .most = 6, .radius = 43, .smallest = 0.72f, .apart = 190, .tries = 2},
    {.cutout = cutouts::kScatter, .most = 22, .radius = 25, .smallest = 0.7f, .apart = 84, .tries = 1},
};

std::optional<Clearing::Spot> FindSpot(const Clearing& clearing, const Strewing& strewing,
                                       const std::vector<Vec2>& taken, Rng& rng) {
  std::vector<Clearing::Spot> fitting;
  for (const Clearing::Spot& spot : clearing.Spots()) {
    const auto isNear = [&](Vec2 other) { return glm::distance(other, spot.place) < strewing.apart; };
    if (spot.room >= strewing.radius * strewing.smallest && std::ranges::none_of(taken, isNear)) {
      fitting.push_back(spot);
    }
  }
  if (fitting.empty()) return std::nullopt;

  Clearing::Spot best;
  for (int i = 0; i < strewing.tries; ++i) {
    const Clearing::Spot& spot = fitting[rng.Range(0, static_cast<int>(fitting.size()))];
    if (spot.room > best.room) best = spot;
  }
  return best;
}

// Variants are dealt in turn, so none shows twice before all have shown.
void Strew(Collage& floor, Clearing& clearing, const Strewing& strewing, Rng& rng) {
  const Cutout& cutout = strewing.cutout;
  const int firstVariant = rng.Range(0, cutout.variants);
  std::vector<Vec2> taken;
  for (int i = 0; i < strewing.most; ++i) {
    const std::optional spot = FindSpot(clearing, strewing, taken, rng);
    if (!spot) return;
    const float scale = std::min(1.0f, spot->room / strewing.radius);
    floor.Stamp(cutout.Variant((firstVariant + i) % cutout.variants), spot->place, cutout.size * scale);
    clearing.Occupy(spot->place, strewing.radius * scale);
    taken.push_back(spot->place);
  }
}

}  // namespace

void LayProps(Collage& floor, Clearing clearing, Rng& rng) {
  for (const Strewing& strewing : kStrewings) Strew(floor, clearing, strewing, rng);
}
