#pragma once

#include "engine/draw/Renderer.h"
#include "engine/draw/Sprite.h"

class BallControl;
class ThrowBall;

// A streak of a shot's colour behind it while it flies. In canvas units, turning with the shot.
class ShotTrail final : public Renderer {
 public:
  ShotTrail(BallControl& ball, ThrowBall& shot);

 private:
  void Animate() override;
  void Draw(Painter& painter) override;

  Ref<BallControl> ball_;
  Ref<ThrowBall> shot_;
  Sprite streak_{"play/fx-trail"};
  float length_ = 0;  // 0 to 1
};
