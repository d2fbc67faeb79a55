#include "scenes/level/LevelScene.h"

#include "engine/core/Scene.h"
#include "engine/draw/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "gameplay/bonus/BonuseCenter.h"
#include "gameplay/chain/MainStart.h"
#include "gameplay/controller/ControlOfPl.h"
#include "gameplay/path/HideCollision.h"
#include "scenes/display/LevelDisplay.h"
#include "scenes/level/Actors.h"
#include "scenes/level/LevelContents.h"

namespace {

constexpr std::uint32_t kAimingLayer = 2;
// Larger than the screen: a finger that slides onto the bars at its sides still aims.
constexpr Vec2 kAimingSurface{60, 60};

// Half the field's size. Paths start off screen, but well inside this.
constexpr Vec2 kFieldReach{11.2f, 6.2f};
constexpr float kEdgeThickness = 4;

void AddAimingSurface(Object& root) {
  auto& surface = root.AddChild("Aiming surface").Add<BoxCollider>(kAimingSurface);
  surface.layer = kAimingLayer;
  surface.makesContacts = false;
}

// Nothing else ends a missed shot or a fire ball.
void AddFieldEdge(Object& root) {
  Object& edge = root.AddChild("Field edge");
  edge.Add<HideCollision>().DestroyThen_In = true;
  const Vec2 outerSize = 2.0f * (kFieldReach + kEdgeThickness);
  for (const Vec2 side : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
    auto& wall =
        edge.Add<BoxCollider>(side.x != 0 ? Vec2(kEdgeThickness, outerSize.y) : Vec2(outerSize.x, kEdgeThickness));
    wall.center = side * (kFieldReach + kEdgeThickness / 2);
    wall.isSensor = true;
  }
}

void BuildLevelScene(Object& root) {
  // The controller is added first, so that it wakes and starts before the chains and the display.
  Object& camera = root.AddChild("Main Camera");
  auto& controller = camera.Add<ControlOfPl>();
  camera.Add<Camera>();
  for (int index = 0; index < LevelFields::kMaxChains; ++index) {
    auto& chain = camera.Add<MainStart>();
    chain.index = index;
    controller.SetOfLines.emplace_back(chain);
  }
  auto& bonuses = camera.Add<BonuseCenter>();

  controller.ShotInputLayer = kAimingLayer;
  AddAimingSurface(root);
  AddFieldEdge(root);
  BuildActors(root, controller, bonuses);
  controller.UIViewScore = BuildLevelDisplay(root);
}

}  // namespace

void RegisterLevelScene() {
  Scene::Register("Level", BuildLevelScene);
  RegisterLevelContents();
  RegisterActorTemplates();
}
