#pragma once

#include <functional>
#include <optional>

#include "engine/animation/Ease.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"

class Image;
class Renderer;

// One running change of an object. It goes on while the object is hidden and ends, without completing, when the
// object, or the component whose value it changes, is destroyed. It starts from the value that it finds when its delay
// is over.
//
//   tween::Scale(button, 1, 0.3f).SetEase(Ease::OutBack).OnComplete(*this, [this] { ... });
//
// The reference that a tween function returns is for such a chain only; do not keep it.
class Tween {
 public:
  static constexpr int kForever = -1;
  enum class Loop { Restart, Yoyo };

  Tween(Object& target, float seconds, std::function<void(float)> apply);
  Tween(Component& target, float seconds, std::function<void(float)> apply);

  Tween& SetDelay(float seconds);
  // OutQuad unless set.
  Tween& SetEase(Ease ease);
  // A yoyo's way there and its way back count as one each.
  Tween& SetLoops(int count, Loop loop = Loop::Restart);
  // Not called when `owner`, whose members the callback may use, has gone.
  Tween& OnComplete(Tracked& owner, std::function<void()> callback);

 private:
  friend class Tweens;

  void Advance(float seconds);

  Ref<Object> target_;  // emptied when the tween ends
  std::optional<Ref<Tracked>> component_;
  float duration_;
  std::function<void(float)> apply_;
  double elapsed_ = 0;
  Ease ease_ = Ease::OutQuad;
  int loops_ = 1;
  Loop loop_ = Loop::Restart;
  Ref<Tracked> callbackOwner_;
  std::function<void()> callback_;
};

namespace tween {

Tween& Move(Object& object, Vec2 worldPosition, float seconds);
Tween& MoveLocal(Object& object, Vec2 position, float seconds);
Tween& Scale(Object& object, Vec2 scale, float seconds);
Tween& Scale(Object& object, float scale, float seconds);
Tween& RotateLocal(Object& object, float degrees, float seconds);
Tween& RotateBy(Object& object, float degrees, float seconds);
Tween& Tint(Renderer& renderer, Color color, float seconds);
Tween& Fade(Renderer& renderer, float alpha, float seconds);
Tween& Fill(Image& image, float amount, float seconds);
// Moves to a local position in `count` arcs of the given height.
Tween& JumpLocal(Object& object, Vec2 position, float height, int count, float seconds);
// Rattles the local position ever less, `vibrato` times a second, each swing up to `randomness` degrees off the
// opposite of the last, and ends where it began.
Tween& Shake(Object& object, float seconds, Vec2 strength, int vibrato, float randomness);

// Ends every tween of the object and of its components where it stands, without completing it.
void Stop(Object& object);

}  // namespace tween
