/*
 * Checks the planned scenery of every committed level by geometry, without drawing it. A plan is
 * made from the level's layout, its shooter and its chest, and yields collages of patches for the
 * floor, the decks and the roofs. Patches are measured in canvas units, while level points are in
 * world units and must be scaled before the two are compared. One test looks at the atlas instead,
 * since a plan is of use only if its sprites exist at the expected sizes.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/draw/Atlas.h"
#include "engine/draw/Screen.h"
#include "scenes/level/scenery/Cutouts.h"
#include "scenes/level/scenery/SceneryPlan.h"
#include "tests/support/CommittedLevels.h"
#include "tests/support/Folders.h"

namespace {

std::optional<Vec2> ChestOf(const CommittedLevel& level) {
  // A level without a chest is marked by the x coordinate alone.
  if (level.fields.ChestPos.x == LevelFields::kNowhere) return std::nullopt;
  return Vec2(level.fields.ChestPos);
}

SceneryPlan PlanOf(const CommittedLevel& level) {
  return PlanScenery(level.layout, level.fields.PlayerPos, ChestOf(level));
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

float Area(const Patch& patch) {
  // Half the cross product of the diagonals. A 10 by 4 patch with corners running clockwise, y up,
  // gives 80 / 2 = 40; the opposite order gives -40, so callers take the absolute value.
  return Cross(patch.corners[3] - patch.corners[1], patch.corners[2] - patch.corners[0]) / 2;
}

// Allows for rounding on the edge between two patches.
bool Covers(const Collage& collage, std::string_view sprite, Vec2 worldPoint) {
  const Vec2 point = worldPoint * kCanvasUnitsPerWorldUnit;
  for (const Patch& patch : collage.Patches()) {
    bool inside = patch.sprite == sprite;
    for (int i = 0; inside && i < 4; ++i) {
      // For clockwise corners, a point inside gives zero or less at each edge. The product is the
      // distance times the edge's length, so 0.5 at an edge 50 units long forgives 0.01 units.
      inside = Cross(patch.corners[(i + 1) % 4] - patch.corners[i], point - patch.corners[i]) <= 0.5f;
    }
    if (inside) return true;
  }
  return false;
}

TEST(SceneryPlan, EveryWorldHasEverySpriteAtItsSize) {
  using namespace cutouts;
  std::stringstream index;
  // The index comes from the build folder, so the art has to be built before this test runs.
  index << std::ifstream(BuildFolder() / "resources/art/1.5x/atlas.tsv").rdbuf();
  Atlas atlas;
  atlas.Load(index.str());
  std::set<std::string> worlds;
  for (const CommittedLevel& level : CommittedLevels()) worlds.insert(level.layout.world);

  for (const std::string& world : worlds) {
    for (const Cutout& cutout : {Cutout{"ground", kScreenSize}, kVerge, kBed, kShade, kArrow, kKerb, kWeed, kTunnelBody,
                                 kTunnelMouth, kTunnelTrim, kBridgeDeck, kBridgeEnd, kFeature, kProp, kScatter}) {
      // A cutout without variants has a count of 0 and still gets one pass, under its plain name.
      for (int i = 0; i < std::max(1, cutout.variants); ++i) {
        const std::string name =
            "world-" + world + '/' + (cutout.variants > 0 ? cutout.Variant(i) : std::string(cutout.name));
        const SpriteData* sprite = atlas.Find(name);
        ASSERT_NE(sprite, nullptr) << name;
        EXPECT_TRUE(sprite->frame.Size() == cutout.size) << name;
      }
    }
  }
}

TEST(SceneryPlan, BedsRoofsAndDecksLieWhereTheBallsRoll) {
  for (const CommittedLevel& level : CommittedLevels()) {
    SCOPED_TRACE(level.number);
    const SceneryPlan plan = PlanOf(level);
    const auto pointOf = [&](int path, int index) { return level.layout.paths[path].SetOfPoints.at(index); };
    for (const BezierPath& path : level.layout.paths) {
      // Counting back from the last point makes sure that the path's end is tested: 100 points
      // give 99, 76, 53, 30 and 7.
      for (int i = static_cast<int>(path.SetOfPoints.size()) - 1; i >= 0; i -= 23) {
        ASSERT_TRUE(Covers(plan.floor, "bed", path.SetOfPoints[i])) << i;
      }
    }
    for (const auto& [path, from, to] : level.layout.tunnels) {
      // One point beyond either end is tested as well, so a roof that is too long fails like one
      // that is too short. It also means that a tunnel may not touch the first or last point of
      // its path, where at() would throw.
      for (int i = from - 1; i <= to + 1; ++i) {
        ASSERT_EQ(Covers(plan.roofs, "tunnel-body", pointOf(path, i)), i >= from && i <= to) << i;
      }
    }
    for (const auto& [above, under, from, to] : level.layout.bridges) {
      // Only the upper path carries the deck, so its points are the ones tested.
      for (int i = from - 1; i <= to + 1; ++i) {
        ASSERT_EQ(Covers(plan.decks, "bridge-deck", pointOf(above, i)), i >= from && i <= to) << i;
      }
    }
  }
}

TEST(SceneryPlan, PropsKeepClearOfBallsShooterAndChest) {
  constexpr float kInkRadiusPerWidth = 0.45f;
  constexpr float kBallRadius = 24;
  constexpr float kDaisRadius = 100;
  constexpr float kChestRadius = 50;
  for (const CommittedLevel& level : CommittedLevels()) {
    SCOPED_TRACE(level.number);
    const SceneryPlan plan = PlanOf(level);
    int props = 0;
    for (const Patch& patch : plan.floor.Patches()) {
      if (!patch.sprite.starts_with("feature") && !patch.sprite.starts_with("prop")) continue;
      ++props;
      const Vec2 centre = (patch.corners[0] + patch.corners[2]) / 2.0f;
      // The first two corners span the patch's width, and the sprite is taken as a circle around
      // its centre: a width of 100 reaches 45 units.
      const float reach = glm::distance(patch.corners[0], patch.corners[1]) * kInkRadiusPerWidth;
      // What remains between the circle and the point; each caller compares it with the radius of
      // the thing standing there.
      const auto gapTo = [&](Vec2 point) { return glm::distance(point * kCanvasUnitsPerWorldUnit, centre) - reach; };

      EXPECT_GT(gapTo(level.fields.PlayerPos), kDaisRadius) << patch.sprite;
      if (const auto chest = ChestOf(level)) {
        EXPECT_GT(gapTo(*chest), kChestRadius) << patch.sprite;
      }
      for (const BezierPath& path : level.layout.paths) {
        for (const Vec2 point : path.SetOfPoints) ASSERT_GT(gapTo(point), kBallRadius) << patch.sprite;
      }
    }
    // Without any prop the checks above would pass without having tested anything.
    EXPECT_GT(props, 0);
  }
}

TEST(SceneryPlan, NoLevelPaintsMoreThanThreeScreens) {
  for (const CommittedLevel& level : CommittedLevels()) {
    const SceneryPlan plan = PlanOf(level);
    float screens = 1;  // the ground
    for (const Collage* collage : {&plan.floor, &plan.decks, &plan.roofs}) {
      // Overlapping patches count each time, because the sum measures painted area, not covered
      // area.
      for (const Patch& patch : collage->Patches()) screens += std::abs(Area(patch)) / (kScreenSize.x * kScreenSize.y);
    }
    EXPECT_LT(screens, 3) << "level " << level.number;
  }
}

}  // namespace
