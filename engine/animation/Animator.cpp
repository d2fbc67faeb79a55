/*
 * Plays one clip at a time. Triggers, integers and finished clips all lead to Enter, which
 * restarts the clock and poses the objects; Animate then adds each frame's time, poses again,
 * raises the clip's events and moves on to the following clip. The current state is a pointer into
 * a deque, whose elements stay in place while more are added at the end.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Time.h"

Animator::State& Animator::State::Initial() {
  initial_ = true;
  return *this;
}

Animator::State& Animator::State::Looping() {
  looping_ = true;
  return *this;
}

Animator::State& Animator::State::OnTrigger(std::string trigger) {
  trigger_ = std::move(trigger);
  return *this;
}

Animator::State& Animator::State::OnInteger(std::string parameter, int value) {
  parameter_ = std::move(parameter);
  value_ = value;
  return *this;
}

Animator::State& Animator::State::Then(std::string clip) {
  next_ = std::move(clip);
  return *this;
}

void Animator::SetTrigger(std::string_view trigger) {
  for (const State& state : states_) {
    // A state that holds its last pose can be entered again by its own trigger. The loop goes on
    // after a match, so of several states with one trigger the last one stays.
    if (state.trigger_ == trigger && IsActiveAndEnabled() && (&state != current_ || !IsPlaying())) Enter(&state);
  }
}

void Animator::SetInteger(std::string_view parameter, int value) {
  for (const State& state : states_) {
    if (state.parameter_ == parameter && state.value_ == value && IsActiveAndEnabled() && &state != current_)
      Enter(&state);
  }
}

void Animator::Play(std::string_view clip) {
  const auto state = std::ranges::find_if(states_, [clip](const State& s) { return s.clip_.Name() == clip; });
  if (state == states_.end()) throw std::out_of_range("no clip is named \"" + std::string(clip) + "\"");
  Enter(&*state);
}

void Animator::OnEnable() {
  const auto initial = std::ranges::find(states_, true, &State::initial_);
  if (initial != states_.end()) Enter(&*initial);
}

void Animator::Enter(const State* state) {
  current_ = state;
  elapsed_ = 0;
  ended_ = false;
  if (state != nullptr) Pose();
}

void Animator::Pose() const {
  const float time = current_->clip_.TimeAt(elapsed_, current_->looping_);
  for (const Clip::Track& track : current_->clip_.Tracks()) track.property.Write(track.ValueAt(time));
  current_->clip_.ShowFrames(time);
}

void Animator::Animate() {
  if (!IsPlaying()) return;
  const State& state = *current_;
  // The old time is kept because RaiseEvents needs both ends of the step.
  const double before = std::exchange(elapsed_, elapsed_ + Time::Delta());
  ended_ = !state.looping_ && elapsed_ >= state.clip_.Length();
  Pose();
  // An event may hide this object or enter another state.
  state.clip_.RaiseEvents(before, elapsed_, state.looping_);
  // Enter clears ended_, so when an event has already entered another state, the follower does not
  // replace it.
  if (ended_ && !state.next_.empty()) Play(state.next_);
}
