/*
 * Turns a level's XML into checked, baked data, or throws. ParseDocument reads the root's names,
 * then the paths, then the tunnels and bridges, whose indices are checked against the paths
 * already baked; that order must stay. Numbers pass through NumberWithin with their limits, and
 * ParseLevelLayout puts the file name before the message of a fault.
 */
#include "gameplay/path/LevelLayout.h"

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

#include "foundation/text/Parsing.h"

namespace {

constexpr size_t kMostPaths = 2;
// A hundred segments of three points each, plus the first anchor: 301.
constexpr size_t kMostControlPoints = 3 * 100 + 1;
constexpr size_t kFewestBakedPoints = 10;
constexpr float kLargestCoordinate = 50;
constexpr float kLargestInterval = 1;

template <typename Number>
Number NumberWithin(std::string_view text, Number least, Number most, const std::string& what) {
  const std::optional<Number> value = ParseNumber<Number>(text);
  // NaN fails both comparisons and so is rejected.
  if (value && *value >= least && *value <= most) return *value;
  std::ostringstream message;
  message << what << " is \"" << text << "\", not a number from " << least << " to " << most;
  throw std::runtime_error(message.str());
}

template <typename Number>
Number NumberAttribute(pugi::xml_node node, const char* name, Number least, Number most) {
  // A missing attribute arrives here as empty text.
  return NumberWithin(node.attribute(name).value(), least, most, std::string(node.name()) + " " + name);
}

// Names end up in the paths of pictures, so they are plain words.
std::string NameAttribute(pugi::xml_node node, const char* name) {
  std::string value = node.attribute(name).value();
  const auto isPlain = [](char c) { return (c >= 'a' && c <= 'z') || c == '-'; };
  // The test for empty also catches a missing attribute, since all_of is true of an empty text.
  if (value.empty() || !std::ranges::all_of(value, isPlain)) {
    throw std::runtime_error(std::string(name) + " is \"" + value + "\", not a name of small letters and hyphens");
  }
  return value;
}

Vec2 ParsePoint(std::string_view text) {
  const size_t comma = text.find(',');
  if (comma == std::string_view::npos) throw std::runtime_error("\"" + std::string(text) + "\" is not a point x,y");
  return {NumberWithin(text.substr(0, comma), -kLargestCoordinate, kLargestCoordinate, "a point's x"),
          NumberWithin(text.substr(comma + 1), -kLargestCoordinate, kLargestCoordinate, "a point's y")};
}

BezierPath ParsePath(pugi::xml_node node) {
  BezierPath path;
  std::istringstream points(node.child_value());
  // Points are split at white space, so "1,2 3,4" is two points and a space after a comma breaks
  // one.
  for (std::string point; points >> point;) path.EvoPoint.push_back(ParsePoint(point));
  // Sizes 1, 4 and 7 pass, while 0 and 5 do not. A single anchor bakes to one point and is refused
  // below as too short.
  if (path.EvoPoint.size() % 3 != 1 || path.EvoPoint.size() > kMostControlPoints) {
    throw std::runtime_error("a Path has " + std::to_string(path.EvoPoint.size()) +
                             " control points, not 3k+1 and at most " + std::to_string(kMostControlPoints));
  }
  // The least interval equals the smallest that CalculateLength bakes, so SetOfPoints is filled
  // whenever this succeeds.
  path.CalculateLength(NumberAttribute(node, "interval", BezierPath::kSmallestBakeInterval, kLargestInterval));
  if (path.SetOfPoints.size() < kFewestBakedPoints) throw std::runtime_error("a Path is too short to roll along");
  return path;
}

int PathAttribute(pugi::xml_node node, const char* name, const LevelLayout& layout) {
  // Needs the paths in the layout: with two of them, 0 and 1 are allowed.
  return NumberAttribute(node, name, 0, static_cast<int>(layout.paths.size()) - 1);
}

std::pair<int, int> ParseStretch(pugi::xml_node node, const BezierPath& path) {
  // Ten baked points give last 9, so from is 0 to 8 and to is from + 1 to 9. The minimum number of
  // baked points keeps both ranges from being empty.
  const int last = static_cast<int>(path.SetOfPoints.size()) - 1;
  const int from = NumberAttribute(node, "from", 0, last - 1);
  return {from, NumberAttribute(node, "to", from + 1, last)};
}

LevelLayout::Tunnel ParseTunnel(pugi::xml_node node, const LevelLayout& layout) {
  const int path = PathAttribute(node, "path", layout);
  const auto [from, to] = ParseStretch(node, layout.paths[path]);
  return {path, from, to};
}

LevelLayout::Bridge ParseBridge(pugi::xml_node node, const LevelLayout& layout) {
  const int above = PathAttribute(node, "above", layout);
  const int under = PathAttribute(node, "under", layout);
  // A level with one path can thus have no bridge, as both indices would be 0.
  if (above == under) throw std::runtime_error("a Bridge needs two different paths");
  const auto [from, to] = ParseStretch(node, layout.paths[above]);
  return {above, under, from, to};
}

LevelLayout ParseDocument(std::string_view xml) {
  pugi::xml_document document;
  if (const auto result = document.load_buffer(xml.data(), xml.size()); !result) {
    throw std::runtime_error(std::string(result.description()) + " at byte " + std::to_string(result.offset));
  }
  const pugi::xml_node root = document.child("LevelContent");
  if (!root) throw std::runtime_error("the document is not a LevelContent");

  LevelLayout layout;
  layout.world = NameAttribute(root, "world");
  layout.layout = NameAttribute(root, "layout");
  for (const pugi::xml_node node : root.children("Path")) {
    if (layout.paths.size() == kMostPaths) throw std::runtime_error("there are more than two Paths");
    layout.paths.push_back(ParsePath(node));
  }
  if (layout.paths.empty()) throw std::runtime_error("there is no Path");
  for (const pugi::xml_node node : root.children("Tunnel")) layout.tunnels.push_back(ParseTunnel(node, layout));
  for (const pugi::xml_node node : root.children("Bridge")) layout.bridges.push_back(ParseBridge(node, layout));
  return layout;
}

}  // namespace

LevelLayout ParseLevelLayout(std::string_view xml, std::string_view fileName) {
  try {
    return ParseDocument(xml);
  } catch (const std::runtime_error& fault) {
    throw std::runtime_error(std::string(fileName) + ": " + fault.what());
  }
}
