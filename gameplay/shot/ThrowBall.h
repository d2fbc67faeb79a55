#pragma once

#include "engine/animation/Curve.h"
#include "engine/core/Object.h"

class BallControl;
class MainStart;

// Makes a ball a shot. It is switched off in the magazine; switched on, it flies along its own -x until it touches
// something, and then does what its kind does. Its collider is a sensor, and off until the flight begins.
class ThrowBall final : public Component {
 public:
  // World units a physics step, over a clock that runs at twice the speed of time. Keep it below a ball's diameter.
  Curve DinamicSpeed{{0, 0.38f}, {0.6f, 0.5f}};
  // At most one is set.
  bool This_destroyBall = false;
  bool This_fireBall = false;
  bool This_DestroyColor = false;

  // It has neither begun to slide into a chain nor been spent.
  bool IsFlying() const { return Enabled() && !once; }

 private:
  void Start() override;
  void OnTriggerEnter(Collider& other) override;

  Sequence WillActivate();
  Sequence WillMove();
  void Spend();
  void HitChest(Object& chest);
  void HitBall(BallControl& hit);
  void StartInsertion(BallControl& hit);
  void DestroyOne(BallControl& hit);
  void DestroyColorOf(BallControl& hit);

  float speedCount = 0;
  bool once = false;
};
