#include "scenes/level/LevelContents.h"

#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/physics/Collider.h"
#include "engine/ports/FilePort.h"
#include "foundation/level/LevelDataManager.h"
#include "foundation/level/LevelFile.h"
#include "gameplay/ball/BallControl.h"
#include "gameplay/path/CurveCreator.h"
#include "gameplay/path/HideCollision.h"
#include "gameplay/path/LevelContent.h"
#include "gameplay/path/LevelLayout.h"
#include "scenes/level/scenery/Scenery.h"

namespace {

// A zone is a string of spheres along a path, a little fatter than the balls, so that a shot is in the zone no later
// than it touches a ball there.
constexpr float kZoneRadius = 0.4f;
constexpr int kZonePointsApart = 3;
// A ball touches a zone long before its centre is in it; a tunnel must not shield the balls outside its mouths.
constexpr int kTunnelInset = 6;

HideCollision& AddZone(Object& content, std::string_view name, const BezierPath& path, int from, int to) {
  Object& zone = content.AddChild(name);
  const int steps = std::max(1, (to - from + kZonePointsApart - 1) / kZonePointsApart);
  for (int i = 0; i <= steps; ++i) {
    auto& sphere = zone.Add<SphereCollider>(kZoneRadius);
    sphere.center = path.SetOfPoints.at(from + (to - from) * i / steps);
    sphere.isSensor = true;
  }
  return zone.Add<HideCollision>();
}

void AddZones(Object& root, const LevelContent& content, const LevelLayout& layout) {
  for (const LevelLayout::Tunnel& tunnel : layout.tunnels) {
    const int inset = std::min(kTunnelInset, (tunnel.to - tunnel.from) / 2);
    AddZone(root, "Tunnel", layout.paths[tunnel.path], tunnel.from + inset, tunnel.to - inset);
  }
  for (const LevelLayout::Bridge& bridge : layout.bridges) {
    HideCollision& zone = AddZone(root, "Bridge", layout.paths[bridge.above], bridge.from, bridge.to);
    zone.AboveLine = content.curveCreators.at(bridge.above);
    zone.UnderLine = content.curveCreators.at(bridge.under);
  }
}

// A ball that is never seen: a sliding shot follows it.
BallControl& AddInsertionMarker(Object& root) {
  auto& marker = root.AddChild("Insertion marker").Add<BallControl>();
  marker.ballType = BallType::Count;
  marker.ItsBall = false;
  return marker;
}

Object& BuildLevelContent(Object& parent, const std::string& name) {
  const std::string file = "Content/" + name + ".xml";
  const std::optional<std::string> xml = CurrentPorts().files.ReadResource(file);
  if (!xml) throw std::runtime_error(file + " is missing");
  const LevelLayout layout = ParseLevelLayout(*xml, file);

  Object& root = parent.AddChild(name);
  auto& content = root.Add<LevelContent>();
  for (std::size_t i = 0; i < content.curveCreators.size(); ++i) {
    content.curveCreators[i] =
        root.AddChild("Path").Add<CurveCreator>(i < layout.paths.size() ? layout.paths[i] : BezierPath());
    content.ballControls[i] = AddInsertionMarker(root);
  }
  AddZones(root, content, layout);

  const LevelDataManager& level = LevelDataManager::Instance();
  const bool hasChest = level.ChestPos.z != LevelFields::kNowhere;
  BuildScenery(root, layout, level.PlayerPos, hasChest ? std::optional<Vec2>(level.ChestPos) : std::nullopt);
  return root;
}

}  // namespace

void RegisterLevelContents() {
  for (int level = 1; level <= LevelDataManager::levelIndexMax; ++level) {
    const std::string name = "LevelContent" + LevelDigits(level);
    RegisterTemplate(name, [name](Object& parent) -> Object& { return BuildLevelContent(parent, name); });
  }
}
