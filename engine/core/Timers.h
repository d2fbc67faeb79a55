#pragma once

#include <deque>
#include <functional>
#include <string_view>

#include "engine/core/BaseSingleton.h"
#include "engine/core/Ref.h"

class Object;

// The delayed and repeating calls. They go on while their owner is hidden and end when it is destroyed.
class Timers : public BaseSingleton<Timers> {
 public:
  struct Timer {
    Ref<Tracked> owner;
    Ref<Object> object;  // named in an error
    std::string_view name;
    double due = 0;
    float period = 0;  // 0: once
    std::function<void()> call;
  };

  void Add(Timer timer) { timers_.push_back(std::move(timer)); }
  void Cancel(Tracked& owner, std::string_view name);
  void RunDue();

 private:
  std::deque<Timer> timers_;  // a deque, since a running call adds others
};
