/*
 * Places the lid of a path's hole directly by progress, or closes it with a tween.
 */
#include "gameplay/effects/FinishPoint.h"

#include "engine/animation/Tween.h"

namespace {
constexpr float kClosingSeconds = 0.5f;
}

void FinishPoint::SetProgress(float progress) {
  // Progress 0.5 gives 0.1 + 0.178 = 0.278.
  transformTop->SetLocalPosition({0, kClosedHeight + kLidTravel * progress});
}

void FinishPoint::CloseMouth() { tween::MoveLocal(*transformTop, {0, kClosedHeight}, kClosingSeconds); }
