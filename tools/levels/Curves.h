#pragma once

#include <complex>
#include <vector>

namespace levels {

// A place on the 1280 x 720 screen: x is the real part, y (downward) the imaginary one. Multiplying turns it.
using Pixel = std::complex<double>;

// Cubic Bezier control points: anchor, handle, handle, anchor, ...
using Curve = std::vector<Pixel>;

struct Corner {
  Pixel at;
  double radius = 0;
};

// The roundest curve through three or more points: its curvature changes as gently as they allow.
Curve CurveThrough(const std::vector<Pixel>& points);

// Straight lines between two or more corners, each inner one rounded by an arc. Throws std::invalid_argument when two
// arcs leave no room for each other.
Curve RoundCorners(const std::vector<Corner>& corners);

// The same shape with its segments halved until none is longer than `longest`.
Curve Subdivide(const Curve& curve, double longest);

}  // namespace levels
