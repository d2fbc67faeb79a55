#pragma once

#include <vector>

#include "engine/math/Vec.h"

// A chain of cubic Bezier segments in world units, and the evenly spaced points baked from it that balls roll along.
// Editing the control points leaves the baked points as they were until the next CalculateLength.
class BezierPath {
 public:
  static constexpr float kSmallestBakeInterval = 0.1f;

  static Vec2 GetBezier(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t);

  Vec2 GetPoint(int index) const { return EvoPoint.at(index); }
  int EvoPointCount() const { return static_cast<int>(EvoPoint.size()); }

  // Appends a segment that ends one unit further along x. The path must already have a segment.
  void AddToCurve();
  // Removes the last segment, if there is one.
  void Delete();
  // Moves a control point. An anchor takes its handles along; a handle moves its opposite the other way.
  void SetPoint(int index, Vec2 currPoint);

  // Measures the path and, unless `spacing` is below kSmallestBakeInterval, bakes it. Points come to lie about 0.98
  // spacings apart, and the last anchor is in general not one of them. Ends for any control points.
  void CalculateLength(float spacing);

  std::vector<Vec2> EvoPoint;  // anchor, handle, handle, anchor, ...
  float LengthOfBezier = 2.786111f;
  std::vector<Vec2> SetOfPoints;  // from the start of the path to its hole
  float interval = 0;             // the spacing that SetOfPoints was baked with

 private:
  Vec2 PointOnSegment(int start, float t) const;
  float MeasureSegment(int start) const;
  void BakeSegment(int start);
};
