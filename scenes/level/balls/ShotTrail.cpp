#include "scenes/level/balls/ShotTrail.h"

#include "engine/core/Time.h"
#include "engine/draw/Painter.h"
#include "gameplay/ball/BallControl.h"
#include "gameplay/shot/ThrowBall.h"

namespace {
// Slower than the shot flies, so that the tail never reaches back past the mouth.
constexpr float kGrowSeconds = 0.14f;
}  // namespace

ShotTrail::ShotTrail(BallControl& ball, ThrowBall& shot) : ball_(ball), shot_(shot) {}

void ShotTrail::Animate() {
  if (!shot_) return SetEnabled(false);
  length_ = shot_->IsFlying() ? Clamp01(length_ + Time::Delta() / kGrowSeconds) : 0;
}

void ShotTrail::Draw(Painter& painter) {
  if (length_ == 0) return;
  painter.Begin(*this);
  painter.AddSprite(streak_.Data(), Affine::From({}, 0, {length_, 1}), color * ball_->matchColor);
  painter.AddSprite(streak_.Data(), Affine::From({}, 0, {length_ * 0.8f, 0.4f}), kWhite.WithAlpha(0.8f));
}
