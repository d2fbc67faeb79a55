/*
 * Starts one endless tween at constant speed, a full turn per loop.
 */
#include "gameplay/effects/Rotate.h"

#include "engine/animation/Tween.h"

void Rotate::Start() {
  tween::RotateBy(GetObject(), isClockwise ? -360 : 360, oneCircleTime).SetEase(Ease::Linear).SetLoops(Tween::kForever);
}
