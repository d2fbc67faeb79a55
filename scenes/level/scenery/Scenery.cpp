/*
 * Builds the objects that show a level's scenery. The plan arrives as three collages in canvas
 * units, and each becomes one mesh in world units on a child object of its own, because sorting is
 * set per mesh. The plan's sprite names lack a world; the sheet's prefix is put before them here.
 */
#include "scenes/level/scenery/Scenery.h"

#include "engine/core/Object.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Screen.h"
#include "engine/draw/SpriteRenderer.h"
#include "scenes/level/scenery/SceneryPlan.h"

namespace {

constexpr Sorting kGround{SortingLayer::Background, -2};
constexpr Sorting kFloor{SortingLayer::Background, -1};
// A ball on a bridge is raised by 300, and its shadow lies at 299.
constexpr Sorting kDecks{SortingLayer::Default, 298};
constexpr Sorting kRoofs{SortingLayer::Game, 100};

// A patch's corners are those of the sprite as it was drawn, but the atlas keeps only the part that has ink.
std::array<Vec2, 4> InkCorners(const Patch& patch, const SpriteData& sprite) {
  const auto& [upperLeft, upperRight, lowerRight, lowerLeft] = patch.corners;
  std::array corners = Painter::Corners(sprite.ink);
  for (Vec2& corner : corners) {
    // Tells where the ink's corner lies within the drawn frame: ink that begins 20 units into a
    // frame 80 wide gives x = 0.25. Blending along the lower and the upper edge, then between the
    // two, carries that place into the patch even if the patch is a wedge.
    const Vec2 fraction = (corner - sprite.frame.min) / sprite.frame.Size();
    corner = Lerp(Lerp(lowerLeft, lowerRight, fraction.x), Lerp(upperLeft, upperRight, fraction.x), fraction.y) /
             kCanvasUnitsPerWorldUnit;
  }
  return corners;
}

void AddMesh(Object& object, const Collage& collage, const std::string& sheet, Sorting sorting) {
  auto& mesh = object.Add<MeshRenderer>(sorting);
  for (const Patch& patch : collage.Patches()) {
    const Sprite sprite(sheet + patch.sprite);
    mesh.AddQuad(sprite, InkCorners(patch, sprite.Data()), {{patch.left, 0}, {patch.right, 1}},
                 kWhite.WithAlpha(patch.alpha));
  }
}

}  // namespace

void BuildScenery(Object& parent, const LevelLayout& layout, Vec2 shooter, std::optional<Vec2> chest) {
  const std::string sheet = "world-" + layout.world + '/';
  const SceneryPlan plan = PlanScenery(layout, shooter, chest);

  Object& scenery = parent.AddChild("Scenery");
  scenery.AddChild("Ground").Add<SpriteRenderer>(sheet + "ground", kGround);
  AddMesh(scenery.AddChild("Floor"), plan.floor, sheet, kFloor);
  AddMesh(scenery.AddChild("Decks"), plan.decks, sheet, kDecks);
  AddMesh(scenery.AddChild("Roofs"), plan.roofs, sheet, kRoofs);
}
