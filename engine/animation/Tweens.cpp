/*
 * Steps the running tweens and erases the ended ones after the pass, so that stopping one during
 * it only empties its target.
 */
#include "engine/animation/Tweens.h"

#include "engine/core/Guard.h"

void Tweens::Stop(Object& target) {
  for (Tween& tween : tweens_) {
    if (tween.target_ == target) tween.target_ = nullptr;
  }
}

void Tweens::Advance(float seconds) {
  // The count is taken beforehand, so a tween added by a callback waits for the next pass.
  for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
    Tween& tween = tweens_[i];
    if (tween.target_) Guard(*tween.target_, [&] { tween.Advance(seconds); });
  }
  std::erase_if(tweens_, [](const Tween& tween) { return !tween.target_; });
}
