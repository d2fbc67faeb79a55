#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Clip.h"

// A state machine whose states are clips. Whenever it is shown or switched on it begins again in its initial state, if
// it has one. A clip that does not loop holds its last pose.
class Animator final : public Component {
 public:
  class State {
   public:
    explicit State(Clip clip) : clip_(std::move(clip)) {}

    State& Initial();
    State& Looping();
    // Entered from any other state on this trigger, or when this integer takes this value.
    State& OnTrigger(std::string trigger);
    State& OnInteger(std::string parameter, int value);
    // The clip that follows when this one has ended.
    State& Then(std::string clip);

   private:
    friend class Animator;

    Clip clip_;
    bool initial_ = false;
    bool looping_ = false;
    std::string trigger_;
    std::string parameter_;
    int value_ = 0;
    std::string next_;
  };

  State& Add(Clip clip) { return states_.emplace_back(std::move(clip)); }

  // Takes the clip's first pose at once. Lost on an animator that is hidden or off, and while that clip still plays.
  void SetTrigger(std::string_view trigger);
  // Changes nothing when the state for that value is the current one.
  void SetInteger(std::string_view parameter, int value);
  // Plays a clip from its start.
  void Play(std::string_view clip);

 private:
  void OnEnable() override;
  void OnDisable() override { Enter(nullptr); }
  void Animate() override;
  void Enter(const State* state);
  void Pose() const;
  bool IsPlaying() const { return current_ != nullptr && (current_->looping_ || !ended_); }

  std::deque<State> states_;
  const State* current_ = nullptr;
  double elapsed_ = 0;
  bool ended_ = false;
};
