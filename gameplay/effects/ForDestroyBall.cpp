/*
 * Plays a removal flash once at the place of a ball, or removes itself at once when no ball was
 * given. DestroyedObject is read only before the sequence's first wait, so the ball may vanish
 * while the frames run.
 */
#include "gameplay/effects/ForDestroyBall.h"

#include "engine/draw/SpriteRenderer.h"
#include "gameplay/ball/BallControl.h"

namespace {
constexpr float kGrowthAFrame = 0.005f;
// Time for whatever the template has thrown out to fall.
constexpr float kLingerSeconds = 2;
}  // namespace

void ForDestroyBall::Start() {
  if (DestroyedObject) {
    StartSequence(DestroyPlay());
  } else {
    Destroy(GetObject());
  }
}

Sequence ForDestroyBall::DestroyPlay() {
  Object& effect = GetObject();
  sprite->color = DestroyedObject->ballType == BallType::NomalBall ? DestroyedObject->matchColor : kWhite;
  effect.SetPosition(DestroyedObject->GetObject().Position());
  if (onPlay) onPlay(*DestroyedObject);

  // A NomalBall whose matchColor is white also gets the frames for balls without a colour.
  for (const Sprite& frame : sprite->color == kWhite ? ListOfDestroyMB : ListOfDestroy) {
    sprite->sprite = frame;
    effect.SetLocalScale(effect.LocalScale() + kGrowthAFrame);
    co_await NextPhysicsStep();
  }
  sprite->sprite = {};
  Destroy(effect, kLingerSeconds);
}
