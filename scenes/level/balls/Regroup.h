#pragma once

#include "engine/draw/Visual.h"

// Gives a part of a ball another order than the ball's, worked out from it, so that the part still follows the ball
// over a bridge or into a lesson.
class Regroup final : public Visual {
 public:
  using Rule = int (*)(int ballOrder);

  explicit Regroup(Rule rule) : rule_(rule) {}

 private:
  void Style(PaintState& state) const override { state.group->order = rule_(state.group->order); }

  Rule rule_;
};
