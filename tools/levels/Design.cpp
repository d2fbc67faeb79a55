/*
 * Parses the table of layouts into designs and mirrors them. Each "layout" line opens a design,
 * and the statements after it add tracks to that design or covers to its latest track, so the
 * order of lines matters. Tracks are stored as finished Bezier curves, which lets a flip work on
 * control points alone.
 */
#include "tools/levels/Design.h"

namespace levels {
namespace {

// Halfway between the top bar and the boosters.
constexpr Pixel kFieldMiddle{640, 355};
// CurveThrough needs this many; corners are held to the same, though RoundCorners would do with
// two.
constexpr size_t kFewestTrackPoints = 3;

Pixel ParsePixel(const TableLine& line, const std::string& text) {
  const auto [x, y] = SplitAt(text, ',');
  return {line.Parse<double>(x), line.Parse<double>(y)};
}

Pixel ReadPixel(TableLine& line) { return ParsePixel(line, line.Word()); }

// Braces evaluate from left to right, so the place is read before the length. Parentheses would
// not promise that.
Cover ReadCover(TableLine& line) { return {ReadPixel(line), line.Read<double>()}; }

Curve ReadCurve(TableLine& line) {
  std::vector<Pixel> points;
  while (points.size() < kFewestTrackPoints || !line.AtEnd()) points.push_back(ReadPixel(line));
  return CurveThrough(points);
}

// A corner that names no radius takes that of the corner before it.
Curve ReadCorners(TableLine& line) {
  std::vector<Corner> corners;
  // Carried from corner to corner: after "500,200/80" a plain "700,400" is rounded by 80 too.
  // RoundCorners ignores the first corner's own radius, but one named there still passes on to the
  // next.
  double radius = 0;
  while (corners.size() < kFewestTrackPoints || !line.AtEnd()) {
    const auto [at, rounding] = SplitAt(line.Word(), '/');
    if (!rounding.empty()) radius = line.Parse<double>(rounding);
    corners.push_back({ParsePixel(line, at), radius});
  }
  try {
    return RoundCorners(corners);
  } catch (const std::invalid_argument& fault) {
    line.Fail(fault.what());
  }
}

void ReadStatement(const std::string& keyword, TableLine& line, Design& design) {
  if (keyword == "curve") {
    design.tracks.push_back({ReadCurve(line)});
  } else if (keyword == "corners") {
    design.tracks.push_back({ReadCorners(line)});
  } else if (design.tracks.empty()) {
    // Stands before the statements below because they all use tracks.back().
    line.Fail("a layout begins with a curve or corners");
  } else if (keyword == "twin") {
    // The twin also copies the tunnels and bridges given so far. Covers on later lines belong to
    // the twin alone.
    design.tracks.push_back(design.tracks.back().Flipped(Flip::Read(line)));
  } else if (keyword == "tunnel") {
    design.tracks.back().tunnels.push_back(ReadCover(line));
  } else if (keyword == "bridge") {
    design.tracks.back().bridges.push_back(ReadCover(line));
  } else {
    line.Fail("unknown statement \"" + keyword + "\"");
  }
}

Pixel ReadNamedPixel(TableLine& line, const std::string& name) {
  if (line.Word() != name) line.Fail("expected \"" + name + "\"");
  return ReadPixel(line);
}

}  // namespace

Flip Flip::Read(TableLine& line) {
  const std::string axes = line.Word();
  if (axes != "-" && axes != "x" && axes != "y" && axes != "xy") line.Fail("\"" + axes + "\" is not -, x, y or xy");
  // The check above leaves four possible words, so looking at the first and last letter is enough;
  // "-" sets neither axis.
  return {axes.starts_with('x'), axes.ends_with('y')};
}

Pixel Flip::operator()(Pixel point) const {
  // With the middle at 640,355, the point 100,100 has its opposite at 1180,610; flipping only x
  // gives 1180,100.
  const Pixel opposite = 2.0 * kFieldMiddle - point;
  return {(x ? opposite : point).real(), (y ? opposite : point).imag()};
}

Track Track::Flipped(Flip flip) const {
  // Mirroring the control points mirrors the whole curve. Distances stay the same, so the covers
  // keep their lengths.
  Track image = *this;
  for (Pixel& point : image.curve) point = flip(point);
  for (Cover& tunnel : image.tunnels) tunnel.middle = flip(tunnel.middle);
  for (Cover& bridge : image.bridges) bridge.middle = flip(bridge.middle);
  return image;
}

Design Design::Flipped(Flip flip) const {
  Design image{name, flip(shooter), flip(chest)};
  for (const Track& track : tracks) image.tracks.push_back(track.Flipped(flip));
  return image;
}

std::map<std::string, Design> ParseDesigns(std::vector<TableLine> lines) {
  std::map<std::string, Design> designs;
  Design* current = nullptr;
  for (TableLine& line : lines) {
    const std::string keyword = line.Word();
    if (keyword == "layout") {
      const Design design{line.Word(), ReadNamedPixel(line, "shooter"), ReadNamedPixel(line, "chest")};
      if (designs.contains(design.name)) line.Fail("a second layout called " + design.name);
      // A std::map leaves its elements in place when others are added, so the pointer holds while
      // later lines are read.
      current = &(designs[design.name] = design);
    } else if (current) {
      ReadStatement(keyword, line, *current);
    } else {
      line.Fail("the table begins with a layout");
    }
    // Catches words that a statement did not use, such as a third one after a tunnel's place and
    // length.
    if (!line.AtEnd()) line.Fail("stray \"" + line.Word() + "\"");
  }
  return designs;
}

}  // namespace levels
