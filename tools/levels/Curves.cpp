/*
 * Builds cubic Bezier chains from points or rounded corners, and cuts them into short segments.
 * Segments share their anchors, so the helpers that extend a curve take its last point as their
 * start and append only what follows. Directions are complex numbers of length 1: multiplying by
 * one turns a vector, and dividing by one gives the angle between the two.
 */
#include "tools/levels/Curves.h"

#include <array>
#include <numbers>
#include <stdexcept>

namespace levels {
namespace {

constexpr int kRelaxations = 200;
// In pixels. A shorter line is left out, and two arcs may overlap by less than this, which absorbs
// rounding errors.
constexpr double kNegligibleLength = 1;

Pixel Direction(Pixel from, Pixel to) { return (to - from) / std::abs(to - from); }

// Hobby's rule for a handle's length, as a share of its chord, from the angles between the chord and the curve at the
// handle's own end and at the other.
double HandleShare(double own, double other) {
  const double lean = std::numbers::sqrt2 * (std::sin(own) - std::sin(other) / 16) *
                      (std::sin(other) - std::sin(own) / 16) * (std::cos(own) - std::cos(other));
  const double bulge = (std::numbers::phi - 1) * std::cos(own) + (2 - std::numbers::phi) * std::cos(other);
  // Equal angles make lean 0 and bulge their cosine: 0 degrees gives 2 / 6, a third of the chord
  // as on a straight line, and 45 degrees gives 0.39, as on a quarter circle.
  return (2 + lean) / (3 * (1 + bulge));
}

void AppendLine(Curve& curve, Pixel to) {
  const Pixel from = curve.back();
  // Whatever comes next starts from curve.back(), so the curve stays joined without this line.
  if (std::abs(to - from) < kNegligibleLength) return;
  curve.insert(curve.end(), {from + (to - from) / 3.0, to - (to - from) / 3.0, to});
}

// One segment strays from a circle beyond a quarter turn, so a sharper corner takes two.
void AppendArc(Curve& curve, Pixel heading, double turn, double radius) {
  // The 0.01 keeps a right angle in one piece when its computed turn comes out slightly too large.
  const int pieces = std::abs(turn) > std::numbers::pi / 2 + 0.01 ? 2 : 1;
  const double step = turn / pieces;
  const double chord = 2 * radius * std::sin(std::abs(step) / 2);
  // A quarter turn of radius 100 has a chord of 141.4 and handles of 55.2.
  const double handle = radius * std::tan(std::abs(step) / 4) * 4 / 3;
  for (int piece = 0; piece < pieces; ++piece) {
    const Pixel from = curve.back();
    const Pixel to = from + heading * std::polar(chord, step / 2);
    const Pixel turned = heading * std::polar(1.0, step);
    curve.insert(curve.end(), {from + heading * handle, to - turned * handle, to});
    heading = turned;
  }
}

void AppendHalved(Curve& curve, const std::array<Pixel, 4>& segment, double longest) {
  const auto [a, b, c, d] = segment;
  // The way along the control points is never shorter than the curve itself, so no segment kept is
  // longer than `longest`, which must be above 0 for the halving to end.
  if (std::abs(b - a) + std::abs(c - b) + std::abs(d - c) <= longest) {
    curve.insert(curve.end(), {b, c, d});
    return;
  }
  // De Casteljau's construction at the halfway point: both halves together trace exactly the same
  // curve.
  const Pixel entering = (a + 2.0 * b + c) / 4.0;
  const Pixel leaving = (b + 2.0 * c + d) / 4.0;
  const Pixel middle = (entering + leaving) / 2.0;
  AppendHalved(curve, {a, (a + b) / 2.0, entering, middle}, longest);
  AppendHalved(curve, {middle, leaving, (c + d) / 2.0, d}, longest);
}

}  // namespace

Curve CurveThrough(const std::vector<Pixel>& points) {
  const size_t last = points.size() - 1;
  std::vector<Pixel> chords;
  for (size_t i = 0; i < last; ++i) chords.push_back(points[i + 1] - points[i]);
  std::vector<double> turns(points.size());
  // Positive is clockwise on the screen, since y points down. Neighbouring points must differ, or
  // a chord has no direction. The turns at both ends stay 0.
  for (size_t i = 1; i < last; ++i) turns[i] = std::arg(chords[i] / chords[i - 1]);

  // The angle at which the curve leaves each chord. Relaxing evens out the curvature on both sides of every point; the
  // first and last segments are arcs of circles.
  std::vector<double> leaving(points.size());
  for (int pass = 0; pass < kRelaxations; ++pass) {
    leaving[0] = -turns[1] - leaving[1];
    for (size_t i = 1; i < last; ++i) {
      const double before = std::abs(chords[i - 1]);
      const double after = std::abs(chords[i]);
      // Makes the approximate curvature equal on both sides of the point: (2 * out - in) / after
      // for the next segment and (2 * in - out) / before for the previous one, with `out` and `in`
      // as below. Three points with equal chords and a quarter turn settle at -45 degrees on each
      // segment, which gives a half circle.
      leaving[i] = -(after * (leaving[i - 1] + 2 * turns[i]) + before * (leaving[i + 1] + turns[i + 1])) /
                   (2 * (before + after));
    }
    leaving[last] = -leaving[last - 1];
  }

  Curve curve{points.front()};
  for (size_t i = 0; i < last; ++i) {
    const double out = leaving[i];
    // What is left of the turn at the next point once the next segment's leaving angle is taken
    // off. On an arc it equals `out`.
    const double in = -turns[i + 1] - leaving[i + 1];
    curve.insert(curve.end(), {points[i] + chords[i] * std::polar(HandleShare(out, in), out),
                               points[i + 1] - chords[i] * std::polar(HandleShare(in, out), -in), points[i + 1]});
  }
  return curve;
}

Curve RoundCorners(const std::vector<Corner>& corners) {
  Curve curve{corners.front().at};
  const auto runTo = [&curve](Pixel to, Pixel heading, size_t corner) {
    // The distance still to go along the heading. It is negative when this corner's arc would have
    // to begin behind the end of the previous one.
    if (std::real((to - curve.back()) / heading) <= -kNegligibleLength) {
      throw std::invalid_argument("no room for the rounding before point " + std::to_string(corner + 1));
    }
    AppendLine(curve, to);
  };
  for (size_t i = 1; i < corners.size(); ++i) {
    const auto [at, radius] = corners[i];
    const Pixel heading = Direction(corners[i - 1].at, at);
    const double turn = i + 1 < corners.size() ? std::arg(Direction(at, corners[i + 1].at) / heading) : 0;
    // The arc begins this far before the corner: a quarter turn of radius 100 starts 100 pixels
    // early. The last corner has turn 0, so the line runs right up to it and its radius goes
    // unused.
    runTo(at - heading * radius * std::tan(std::abs(turn) / 2), heading, i);
    if (turn != 0) AppendArc(curve, heading, turn, radius);
  }
  return curve;
}

Curve Subdivide(const Curve& curve, double longest) {
  Curve result{curve.front()};
  for (size_t i = 0; i + 3 < curve.size(); i += 3) {
    AppendHalved(result, {curve[i], curve[i + 1], curve[i + 2], curve[i + 3]}, longest);
  }
  return result;
}

}  // namespace levels
