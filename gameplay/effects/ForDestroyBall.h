#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/draw/Sprite.h"

class BallControl;
class SpriteRenderer;

// The flash over a removed ball, a frame a physics step, in the ball's colour.
class ForDestroyBall final : public Component {
 public:
  Ref<BallControl> DestroyedObject;

  Ref<SpriteRenderer> sprite;
  std::vector<Sprite> ListOfDestroy;    // over a ball with a colour
  std::vector<Sprite> ListOfDestroyMB;  // over one without
  // Lets the template add what suits the ball, once the effect stands in its place.
  std::function<void(const BallControl&)> onPlay;

 private:
  void Start() override;
  Sequence DestroyPlay();
};
