#pragma once

#include "engine/core/Component.h"
#include "gameplay/path/BezierPath.h"
#include "gameplay/path/PathPlace.h"

class BallControl;
class MainStart;

// A level's path in play. It steps balls along its baked points, and notices when one reaches the end.
class CurveCreator final : public Component, public BezierPath {
 public:
  // Where a ball is put whose place has no segment ahead of it: far out of view.
  static constexpr Vec2 kOffPath{-100, -100};

  explicit CurveCreator(BezierPath path) : BezierPath(std::move(path)) {}

  int PointCount() const { return static_cast<int>(SetOfPoints.size()); }

  // Steps the place (c, t) by `speed` points, writes the new place into the ball and returns its position. A probe
  // (`for_direction`) never counts as reaching the end, and leaves the ball's point alone when it steps back.
  Vec2 GetNewVector(BallControl& ball, float speed, float t, int c, bool for_direction) const;
  // The position `ahead` points on from a place, without touching any ball.
  Vec2 PositionAt(PathPlace place, float ahead = 0) const;

  Ref<MainStart> SendTo;  // the chain that runs on this path

 private:
  Vec2 Between(int point, float fraction) const;
};
