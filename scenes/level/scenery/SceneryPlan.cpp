/*
 * Decides where everything on a level's ground goes. Paths become trails in canvas units, and a
 * clearing loses the room that trails, covers, dais and chest need, so that props land only in
 * what is left. One random generator, seeded from the layout, then runs through props, tracks and
 * tunnels in that order.
 */
#include "scenes/level/scenery/SceneryPlan.h"

#include <cstdint>

#include "engine/draw/Screen.h"
#include "scenes/level/scenery/Covers.h"
#include "scenes/level/scenery/Props.h"
#include "scenes/level/scenery/Track.h"

namespace {

// How far props keep from the middle of each thing.
constexpr float kTrackRoom = 46;
constexpr float kCoverRoom = 58;
constexpr float kHoleRoom = 68;
constexpr float kGateRoom = 90;
constexpr float kDaisRoom = 118;
constexpr float kChestRoom = 70;
constexpr int kPointsPerProbe = 3;

// Keeps the points one for one, because tunnels and bridges refer to them by index.
Trail TrailOf(const BezierPath& path) {
  std::vector<Vec2> points = path.SetOfPoints;
  for (Vec2& point : points) point *= kCanvasUnitsPerWorldUnit;
  return Trail(std::move(points));
}

// Each letter's result seeds the next, so the order of the letters counts too. Needs at least one
// path, and a point in the first one.
std::uint64_t SeedOf(const LevelLayout& layout) {
  std::uint64_t seed = layout.paths.front().SetOfPoints.front().x < 0 ? 1 : 2;  // tells mirror images apart
  for (const char letter : layout.world + layout.layout) seed = Rng(seed + letter).Next();
  return seed;
}

// Both ends are point indices. Stretch 10 to 20 is probed at 10, 13, 16 and 19; the radius has to
// bridge the gaps between probes.
void OccupyStretch(Clearing& clearing, const Trail& trail, int from, int to, float radius) {
  for (int i = from; i <= to; i += kPointsPerProbe) clearing.Occupy(trail.Points()[i], radius);
}

Clearing ClearingAround(const LevelLayout& layout, const std::vector<Trail>& trails) {
  Clearing clearing;
  for (const Trail& trail : trails) {
    OccupyStretch(clearing, trail, 0, static_cast<int>(trail.Points().size()) - 1, kTrackRoom);
    // The first and last points get wider circles than the track, for the gate and the hole.
    clearing.Occupy(trail.Points().front(), kGateRoom);
    clearing.Occupy(trail.Points().back(), kHoleRoom);
  }
  for (const auto& [path, from, to] : layout.tunnels) OccupyStretch(clearing, trails[path], from, to, kCoverRoom);
  for (const auto& [path, under, from, to] : layout.bridges)
    OccupyStretch(clearing, trails[path], from, to, kCoverRoom);
  return clearing;
}

}  // namespace

SceneryPlan PlanScenery(const LevelLayout& layout, Vec2 shooter, std::optional<Vec2> chest) {
  std::vector<Trail> trails;
  for (const BezierPath& path : layout.paths) trails.push_back(TrailOf(path));
  const Vec2 dais = shooter * kCanvasUnitsPerWorldUnit;

  Clearing clearing = ClearingAround(layout, trails);
  clearing.Occupy(dais, kDaisRoom);
  if (chest) clearing.Occupy(*chest * kCanvasUnitsPerWorldUnit, kChestRoom);

  // All later steps share this generator, so one more draw in any of them changes everything
  // random that is laid after it.
  Rng rng(SeedOf(layout));
  SceneryPlan plan;
  // Within the floor, what is laid later covers what came before: worn ground, then props, then
  // tracks.
  LayApron(plan.floor, dais);
  for (const Trail& trail : trails) LayVerge(plan.floor, trail);
  LayProps(plan.floor, std::move(clearing), rng);
  for (const Trail& trail : trails) LayTrack(plan.floor, trail, rng);

  for (const LevelLayout::Bridge& bridge : layout.bridges) {
    const Trail& trail = trails[bridge.above];
    LayBridge(plan.decks, trail, trail.DistanceOfPoint(bridge.from), trail.DistanceOfPoint(bridge.to));
  }
  for (const LevelLayout::Tunnel& tunnel : layout.tunnels) {
    const Trail& trail = trails[tunnel.path];
    LayTunnel(plan.roofs, trail, trail.DistanceOfPoint(tunnel.from), trail.DistanceOfPoint(tunnel.to), rng);
  }
  return plan;
}
