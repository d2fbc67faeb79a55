/*
 * Turns a level's design from screen pixels into baked paths in world units, and writes those as
 * XML. Each track becomes one path, and its tunnels and bridges become ranges of indices into that
 * path's baked points. A path must therefore be baked before its covers are placed, and the ranges
 * hold only for the interval used here, which is written out with each path.
 */
#include "tools/levels/ContentFile.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <sstream>

#include "tools/levels/WorldUnits.h"

namespace levels {
namespace {

constexpr float kInterval = 0.1f;
// Baking takes a fixed number of steps a segment, so short segments give evenly spaced points.
constexpr double kLongestSegment = 4 * kPixelsPerUnit;

BezierPath Bake(const Curve& curve) {
  BezierPath path;
  for (const Pixel point : Subdivide(curve, kLongestSegment)) path.EvoPoint.push_back(ToWorld(point));
  // Comes after the last control point, since the length is measured over them all.
  path.CalculateLength(kInterval);
  return path;
}

// The baked points under a cover. Where a track crosses itself, the pass that comes nearer to the middle is taken.
std::pair<int, int> Stretch(const Cover& cover, const BezierPath& path) {
  const Vec2 middle = ToWorld(cover.middle);
  const auto nearest = std::ranges::min_element(path.SetOfPoints, {}, [&](Vec2 p) { return glm::distance(p, middle); });
  const auto index = static_cast<int>(nearest - path.SetOfPoints.begin());
  // Half the length, counted in baked points: a cover 2 world units long reaches 1 / 0.1 = 10
  // points to each side.
  const auto reach = static_cast<int>(std::lround(cover.length / 2 / kPixelsPerUnit / kInterval));
  return {index - reach, index + reach};
}

}  // namespace

LevelLayout BakeLayout(const LevelPlan& plan) {
  LevelLayout layout{plan.world, plan.design.name};
  for (const Track& track : plan.design.tracks) {
    const int index = static_cast<int>(layout.paths.size());
    // The reference is used only within this round, as adding the next path may move the earlier
    // ones.
    const BezierPath& path = layout.paths.emplace_back(Bake(track.curve));
    for (const Cover& tunnel : track.tunnels) {
      const auto [from, to] = Stretch(tunnel, path);
      layout.tunnels.push_back({index, from, to});
    }
    for (const Cover& bridge : track.bridges) {
      const auto [from, to] = Stretch(bridge, path);
      // With two tracks, 1 - index is the other one: 0 gives 1 and 1 gives 0.
      layout.bridges.push_back({index, 1 - index, from, to});
    }
  }
  return layout;
}

std::string ContentFile(const LevelLayout& layout) {
  std::ostringstream out;
  out << "<LevelContent world=\"" << layout.world << "\" layout=\"" << layout.layout << "\">\n";
  for (const BezierPath& path : layout.paths) {
    out << "  <Path interval=\"" << Format(path.interval) << "\">";
    for (int i = 0; i < path.EvoPointCount(); ++i) {
      // The first anchor has a line to itself. After it each line holds one segment, two handles
      // and an anchor, so lines begin at points 1, 4, 7 and so on.
      const bool beginsLine = i == 0 || i % 3 == 1;
      out << (beginsLine ? "\n    " : " ") << Format(path.GetPoint(i));
    }
    out << "\n  </Path>\n";
  }
  for (const auto& [path, from, to] : layout.tunnels) {
    out << "  <Tunnel path=\"" << path << "\" from=\"" << from << "\" to=\"" << to << "\"/>\n";
  }
  for (const auto& [above, under, from, to] : layout.bridges) {
    out << "  <Bridge above=\"" << above << "\" under=\"" << under << "\" from=\"" << from << "\" to=\"" << to
        << "\"/>\n";
  }
  out << "</LevelContent>\n";
  return out.str();
}

}  // namespace levels
