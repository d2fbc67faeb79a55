#pragma once

#include <vector>

#include "engine/math/Vec.h"

// A line through two or more points, walked by distance from its start. Beyond either end it runs straight on.
class Trail {
 public:
  explicit Trail(std::vector<Vec2> points);

  const std::vector<Vec2>& Points() const { return points_; }
  float Length() const { return distances_.back(); }
  float DistanceOfPoint(int index) const { return distances_.at(index); }

  // The place `aside` units to the left of the line.
  Vec2 At(float distance, float aside = 0) const;
  // Unit vectors, smoothed over the corners between points.
  Vec2 Forward(float distance) const;
  Vec2 Left(float distance) const;
  float Heading(float distance) const { return AngleOf(Forward(distance)); }

  // The line that keeps `aside` units to the left of this one, up to the distance `end`.
  Trail Beside(float aside, float end) const;

 private:
  Vec2 OnLine(float distance) const;

  std::vector<Vec2> points_;
  std::vector<float> distances_;
};
