/*
 * Walks a line of points by distance. The constructor sums up the distance of each point once, and
 * every lookup searches that list for the segment it needs. Directions come from two places on the
 * line, one on either side of the distance asked for, which rounds off corners.
 */
#include "scenes/level/scenery/Trail.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr float kSmoothingReach = 7;

}  // namespace

Trail::Trail(std::vector<Vec2> points) : points_(std::move(points)), distances_{0} {
  if (points_.size() < 2) throw std::invalid_argument("a trail needs two points");
  for (std::size_t i = 1; i < points_.size(); ++i) {
    distances_.push_back(distances_.back() + glm::distance(points_[i - 1], points_[i]));
  }
}

Vec2 Trail::At(float distance, float aside) const { return OnLine(distance) + Left(distance) * aside; }

Vec2 Trail::Forward(float distance) const {
  return glm::normalize(OnLine(distance + kSmoothingReach) - OnLine(distance - kSmoothingReach));
}

Vec2 Trail::Left(float distance) const {
  const Vec2 forward = Forward(distance);
  return {-forward.y, forward.x};
}

Trail Trail::Beside(float aside, float end) const {
  std::vector<Vec2> points{At(0, aside)};
  for (std::size_t i = 1; i < distances_.size() && distances_[i] < end; ++i) points.push_back(At(distances_[i], aside));
  points.push_back(At(end, aside));
  return Trail(std::move(points));
}

Vec2 Trail::OnLine(float distance) const {
  // The search skips the first and last entries, so `next` always has a segment before it. With
  // distances 0, 10 and 20, asking for 25 picks the last segment at fraction 1.5, which runs past
  // its end.
  const auto next = std::lower_bound(distances_.begin() + 1, distances_.end() - 1, distance) - distances_.begin();
  const float span = distances_[next] - distances_[next - 1];
  // Repeated points make a segment of no length, which must not be divided by.
  return span > 0 ? Lerp(points_[next - 1], points_[next], (distance - distances_[next - 1]) / span) : points_[next];
}
