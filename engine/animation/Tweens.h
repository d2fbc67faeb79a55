#pragma once

#include <deque>

#include "engine/animation/Tween.h"
#include "engine/core/BaseSingleton.h"

// Advances every tween once a frame, the oldest first, so that the newest has the last word.
class Tweens : public BaseSingleton<Tweens> {
 public:
  Tween& Add(Tween tween) { return tweens_.emplace_back(std::move(tween)); }
  void Stop(Object& target);
  void Advance(float seconds);

 private:
  std::deque<Tween> tweens_;  // a deque, since a completion starts others
};
