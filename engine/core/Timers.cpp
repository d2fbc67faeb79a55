/*
 * Runs the calls that have come due, with an empty owner marking a timer as finished until the
 * sweep at the end of RunDue erases it.
 */
#include "engine/core/Timers.h"

#include "engine/core/Guard.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

void Timers::Cancel(Tracked& owner, std::string_view name) {
  for (Timer& timer : timers_) {
    if (timer.owner == owner && timer.name == name) timer.owner = nullptr;
  }
}

void Timers::RunDue() {
  // The count is taken first, so timers that a call adds wait for the next RunDue.
  for (std::size_t i = 0, count = timers_.size(); i < count; ++i) {
    Timer& timer = timers_[i];
    if (!timer.owner || !Time::HasReached(timer.due)) continue;
    if (timer.period > 0) {
      timer.due += timer.period;
    } else {
      timer.owner = nullptr;
    }
    Guard(*timer.object, timer.call);
  }
  std::erase_if(timers_, [](const Timer& timer) { return !timer.owner; });
}
