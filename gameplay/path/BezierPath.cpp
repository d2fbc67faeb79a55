/*
 * Edits a chain of cubic segments, measures it and bakes it into evenly spaced points.
 * Neighbouring segments share an anchor, so each starts three points after the last.
 * CalculateLength sums chords for the length, then bakes the segments in order, with
 * SetOfPoints.back() carrying the spacing across anchors.
 */
#include "gameplay/path/BezierPath.h"

#include <glm/geometric.hpp>

namespace {

constexpr int kPointsPerSegment = 3;
constexpr float kMeasureStep = 0.05f;
constexpr float kBakeStep = 0.0001f;
constexpr float kBakeRetreat = 0.00021f;
constexpr float kShortestSpacing = 0.98f;
constexpr float kLongestSpacing = 1.02f;
// On a vast segment no step may ever land between the two spacings, so the search for one has to give up.
constexpr int kMostRetreatsPerSegment = 20000;

}  // namespace

Vec2 BezierPath::GetBezier(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
  const float u = 1 - t;
  return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

void BezierPath::AddToCurve() {
  const Vec2 anchor = GetPoint(EvoPointCount() - 1);
  // Mirrors the last handle in the last anchor, so the curve runs on smoothly: handle (2, 1) and
  // anchor (3, 0) give (4, -1), then (3, -1) and the new anchor (4, 0).
  const Vec2 leaving = anchor + anchor - GetPoint(EvoPointCount() - 2);
  EvoPoint.push_back(leaving);
  EvoPoint.emplace_back(leaving.x - 2 * (leaving.x - anchor.x) + 1, leaving.y);
  EvoPoint.emplace_back(anchor.x + 1, anchor.y);
}

void BezierPath::Delete() {
  if (EvoPointCount() > kPointsPerSegment) EvoPoint.resize(EvoPoint.size() - kPointsPerSegment);
}

void BezierPath::SetPoint(int index, Vec2 currPoint) {
  const Vec2 delta = currPoint - GetPoint(index);
  if (index % kPointsPerSegment == 0) {
    if (index >= 1) EvoPoint[index - 1] += delta;
    if (index + 1 < EvoPointCount()) EvoPoint[index + 1] += delta;
  } else if (index >= 2 && index + 2 < EvoPointCount()) {
    const bool leavesAnchor = index % kPointsPerSegment == 1;
    // Handles 2 and 4 share anchor 3. The first and the last handle have no opposite, so the
    // condition above leaves them out.
    EvoPoint[leavesAnchor ? index - 2 : index + 2] -= delta;
  }
  EvoPoint[index] = currPoint;
}

void BezierPath::CalculateLength(float spacing) {
  // Seven points give starts 0 and 3; fewer than four give a negative value, so neither loop runs.
  const int lastStart = EvoPointCount() - kPointsPerSegment - 1;
  LengthOfBezier = 0;
  for (int start = 0; start <= lastStart; start += kPointsPerSegment) LengthOfBezier += MeasureSegment(start);
  if (spacing < kSmallestBakeInterval) return;

  interval = spacing;
  SetOfPoints.clear();
  if (!EvoPoint.empty()) SetOfPoints.push_back(EvoPoint.front());
  for (int start = 0; start <= lastStart; start += kPointsPerSegment) BakeSegment(start);
}

Vec2 BezierPath::PointOnSegment(int start, float t) const {
  return GetBezier(EvoPoint[start], EvoPoint[start + 1], EvoPoint[start + 2], EvoPoint[start + 3], t);
}

float BezierPath::MeasureSegment(int start) const {
  float length = 0;
  for (float t = 0; t < 1; t += kMeasureStep) {
    length += glm::distance(PointOnSegment(start, t), PointOnSegment(start, t + kMeasureStep));
  }
  return length;
}

void BezierPath::BakeSegment(int start) {
  int retreatsLeft = kMostRetreatsPerSegment;
  for (float t = 0; t < 1;) {
    t += kBakeStep;
    const Vec2 point = PointOnSegment(start, t);
    const float distance = glm::distance(point, SetOfPoints.back());
    // With a spacing of 0.5, points between 0.49 and 0.51 away are taken. After a step too far,
    // the next try lies 0.00011 before this one, a little off the earlier tries, so it can land in
    // between.
    if (distance >= kLongestSpacing * interval && retreatsLeft > 0) {
      --retreatsLeft;
      t -= kBakeRetreat;
    } else if (distance > kShortestSpacing * interval) {
      SetOfPoints.push_back(point);
    }
  }
}
