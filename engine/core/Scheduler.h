#pragma once

#include <cstdint>
#include <deque>
#include <string_view>

#include "engine/core/BaseSingleton.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

class Component;

// Runs the sequences of all components, in the order in which they were started.
class Scheduler : public BaseSingleton<Scheduler> {
 public:
  void Start(Component& owner, std::string_view name, Sequence sequence);
  void Stop(Component& owner, std::string_view name);

  // Resumes every sequence whose wait of this kind is over.
  void Resume(Wait::For what);
  // Frees the sequences that have ended. A stopped one is only flagged until then: it may be the one running.
  void Sweep();

 private:
  friend class Wait;

  struct Task {
    Ref<Component> owner;
    std::uint32_t ownerHides = 0;
    std::string_view name;
    Sequence sequence;
    std::coroutine_handle<> resumeAt;
    Wait::For waitsFor = Wait::For::Frame;
    std::uint64_t waitingSince = 0;  // a step or frame number
    double due = 0;
    bool ended = false;
  };

  static bool IsOver(const Task& task);
  void Run(Task& task);

  std::deque<Task> tasks_;  // a deque, since a running task starts others
  Task* running_ = nullptr;
};
