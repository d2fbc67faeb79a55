/*
 * Builds and steps timed changes of objects and components. Each tween function wraps a reader and
 * a writer in a closure, adds it to Tweens and returns the tween for chaining. Advance turns the
 * elapsed time into a pass and a progress, eases it and hands it to the closure, which reads its
 * starting value on the first call. An emptied target_ marks a tween as ended, and Tweens drops it
 * after the pass.
 */
#include "engine/animation/Tween.h"

#include <algorithm>
#include <optional>

#include "engine/animation/Tweens.h"
#include "engine/core/Random.h"
#include "engine/math/Rng.h"
#include "engine/ui/Image.h"

Tween::Tween(Object& target, float seconds, std::function<void(float)> apply)
    : target_(target), duration_(seconds), apply_(std::move(apply)) {}

Tween::Tween(Component& target, float seconds, std::function<void(float)> apply)
    : Tween(target.GetObject(), seconds, std::move(apply)) {
  // The object may outlive the component, so the component is followed separately; Advance checks
  // it before the closure touches it.
  component_ = Ref<Tracked>(target);
}

Tween& Tween::SetDelay(float seconds) {
  // A delay is negative elapsed time, and nothing is applied until the sum reaches 0. It replaces
  // the time already run, so it belongs in the chain that starts the tween.
  elapsed_ = -seconds;
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::SetLoops(int count, Loop loop) {
  loops_ = count;
  loop_ = loop;
  return *this;
}

Tween& Tween::OnComplete(Tracked& owner, std::function<void()> callback) {
  callbackOwner_ = owner;
  callback_ = std::move(callback);
  return *this;
}

void Tween::Advance(float seconds) {
  constexpr double kTolerance = 1e-5;
  if (component_ && !*component_) {
    target_ = nullptr;
    return;
  }
  elapsed_ += seconds;
  if (elapsed_ < 0) return;

  // A duration of 0 or less completes in the first step after the delay, which also keeps it out
  // of the divisions below. The tolerance absorbs the rounding of summed frame times, so the end
  // does not slip by a frame.
  const bool complete = duration_ <= 0 || (loops_ != kForever && elapsed_ + kTolerance >= double{duration_} * loops_);
  const int pass = complete ? loops_ - 1 : static_cast<int>(elapsed_ / duration_);
  // With a duration of 0.3 and two loops, 0.42 seconds is pass 1 at 0.4; a yoyo plays that as 0.6.
  // A completed yoyo of two loops applies progress 0 and so ends where it began.
  const float time = complete ? 1 : static_cast<float>(elapsed_ / duration_ - pass);
  // Emptied before the calls below, so the tween has ended even if one of them throws. The
  // callback comes last and finds the final value in place.
  if (complete) target_ = nullptr;
  apply_(Eased(ease_, loop_ == Loop::Yoyo && pass % 2 == 1 ? 1 - time : time));
  if (complete && callbackOwner_) callback_();
}

namespace tween {
namespace {

// A tween of an object or a component, which hands `apply` the value that `read` gave at its start, and its progress.
template <typename Target, typename Read, typename Apply>
Tween& Start(Target& target, float seconds, Read read, Apply apply) {
  return Tweens::Instance().Add(
      {target, seconds, [read, apply, from = std::optional<decltype(read())>()](float progress) mutable {
         // Filled once and kept by the closure, so every loop runs from the same starting value.
         if (!from) from = read();
         apply(*from, progress);
       }});
}

// A tween of one of a component's values, which `member` picks.
template <typename Target, typename Value, typename Member>
Tween& Change(Target& component, Member member, Value to, float seconds) {
  const Ref<Target> target = component;
  // Passed as a Component to get the constructor that follows it, since the closures dereference
  // their Ref unchecked.
  return Start(
      static_cast<Component&>(component), seconds, [=] { return member(*target); },
      [=](Value from, float progress) { member(*target) = Lerp(from, to, progress); });
}

template <typename Apply>
Tween& FromLocalPosition(Object& object, float seconds, Apply position) {
  // Holding the object by reference relies on Tweens, which does not advance a tween whose target
  // has gone.
  return Start(
      object, seconds, [&object] { return object.LocalPosition(); },
      [&object, position](Vec2 from, float progress) { object.SetLocalPosition(position(from, progress)); });
}

template <typename Apply>
Tween& FromRotation(Object& object, float seconds, Apply rotation) {
  return Start(
      object, seconds, [&object] { return object.LocalRotation(); },
      [&object, rotation](float from, float progress) { object.SetLocalRotation(rotation(from, progress)); });
}

}  // namespace

Tween& Move(Object& object, Vec2 worldPosition, float seconds) {
  return Start(
      object, seconds, [&object] { return object.Position(); },
      [&object, worldPosition](Vec2 from, float progress) { object.SetPosition(Lerp(from, worldPosition, progress)); });
}

Tween& MoveLocal(Object& object, Vec2 position, float seconds) {
  return FromLocalPosition(object, seconds, [position](Vec2 from, float t) { return Lerp(from, position, t); });
}

Tween& Scale(Object& object, Vec2 scale, float seconds) {
  return Start(
      object, seconds, [&object] { return object.LocalScale(); },
      [&object, scale](Vec2 from, float progress) { object.SetLocalScale(Lerp(from, scale, progress)); });
}

Tween& Scale(Object& object, float scale, float seconds) { return Scale(object, Vec2(scale), seconds); }

Tween& RotateLocal(Object& object, float degrees, float seconds) {
  return FromRotation(object, seconds,
                      [degrees](float from, float t) { return from + TurnBetween(from, degrees) * t; });
}

Tween& RotateBy(Object& object, float degrees, float seconds) {
  // Adds the angle as given, so 720 makes two full turns, whereas RotateLocal goes by the
  // difference that TurnBetween finds.
  return FromRotation(object, seconds, [degrees](float from, float t) { return from + degrees * t; });
}

Tween& Tint(Renderer& renderer, Color color, float seconds) {
  // Writes the whole colour, alpha included, so a Tint started after a Fade on the same renderer
  // overrides it.
  return Change(
      renderer, [](Renderer& target) -> Color& { return target.color; }, color, seconds);
}

Tween& Fade(Renderer& renderer, float alpha, float seconds) {
  return Change(
      renderer, [](Renderer& target) -> float& { return target.color.a; }, alpha, seconds);
}

Tween& Fill(Image& image, float amount, float seconds) {
  return Change(
      image, [](Image& target) -> float& { return target.fillAmount; }, amount, seconds);
}

Tween& JumpLocal(Object& object, Vec2 position, float height, int count, float seconds) {
  const auto arcs = [=](Vec2 from, float progress) {
    const float arc = std::fmod(progress * static_cast<float>(count), 1.0f);
    // The parabola is 0 at both ends of an arc and reaches the height at its middle: with two
    // arcs, progress 0.25 gives arc 0.5 and the full height.
    return Lerp(from, position, progress) + Vec2(0, 4 * height * arc * (1 - arc));
  };
  // Linear keeps the arcs equally long; a SetEase later in the chain replaces it.
  return FromLocalPosition(object, seconds, arcs).SetEase(Ease::Linear);
}

Tween& Shake(Object& object, float seconds, Vec2 strength, int vibrato, float randomness) {
  // At least 2, so that one swing lies between the two rest positions. A vibrato of 10 over 0.5
  // seconds gives 5.
  const int count = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
  std::vector<Vec2> swings(count + 1);  // the first and the last are the rest position
  float direction = Random::Cosmetic().Between(0, 360);
  for (int i = 1; i < count; ++i) {
    // The strength falls in even steps: with a count of 5, from 5/5 at the first swing to 2/5 at
    // the fourth.
    swings[i] = DirectionOf(direction) * strength * (static_cast<float>(count - i + 1) / static_cast<float>(count));
    direction += 180 + Random::Cosmetic().Between(-randomness, randomness);
  }
  const auto rattle = [swings, count](Vec2 from, float progress) {
    const float place = progress * static_cast<float>(count);
    // At progress 1 the place equals count; the cap keeps swing + 1 inside the list and lands on
    // the closing rest position.
    const int swing = std::min(static_cast<int>(place), count - 1);
    return from + Lerp(swings[swing], swings[swing + 1], place - static_cast<float>(swing));
  };
  return FromLocalPosition(object, seconds, rattle).SetEase(Ease::Linear);
}

void Stop(Object& object) { Tweens::Instance().Stop(object); }

}  // namespace tween
