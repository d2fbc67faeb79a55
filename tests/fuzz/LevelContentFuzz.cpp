// A level's content file, read and baked as the level scene does before it builds anything from it. Whatever it
// accepts must keep the layout's promise that every index is valid, since the scene indexes with them unchecked.

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "gameplay/path/LevelLayout.h"
#include "tests/fuzz/Require.h"

namespace {

bool Within(int from, int to, const BezierPath& path) {
  return 0 <= from && from < to && to < static_cast<int>(path.SetOfPoints.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view xml(reinterpret_cast<const char*>(data), size);
  LevelLayout layout;
  try {
    layout = ParseLevelLayout(xml, "Content/LevelContent001.xml");
  } catch (const std::runtime_error& error) {
    Require(std::string_view(error.what()).starts_with("Content/LevelContent001.xml: "), "the error names the file");
    return 0;
  }
  Require(!layout.paths.empty() && layout.paths.size() <= 2, "one or two paths");
  for (const BezierPath& path : layout.paths) {
    for (const Vec2 point : path.SetOfPoints) Require(std::isfinite(point.x) && std::isfinite(point.y), "finite");
  }
  for (const LevelLayout::Tunnel& tunnel : layout.tunnels) {
    Require(tunnel.path >= 0 && tunnel.path < static_cast<int>(layout.paths.size()), "a tunnel's path exists");
    Require(Within(tunnel.from, tunnel.to, layout.paths[tunnel.path]), "a tunnel lies on its path");
  }
  const int paths = static_cast<int>(layout.paths.size());
  for (const LevelLayout::Bridge& bridge : layout.bridges) {
    Require(bridge.above >= 0 && bridge.above < paths && bridge.under >= 0 && bridge.under < paths, "paths exist");
    Require(bridge.above != bridge.under, "a bridge joins two paths");
    Require(Within(bridge.from, bridge.to, layout.paths[bridge.above]), "a bridge lies on its path");
  }
  return 0;
}
