/*
 * Runs coroutines as tasks tied to a component. Start runs a sequence at once up to its first
 * wait; the wait records in the running task what it waits for, and Resume continues it when that
 * is over. Ended tasks stay in the deque until Sweep.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Guard.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace {
std::uint64_t Count(Wait::For what) { return what == Wait::For::PhysicsStep ? Time::Step() : Time::Frame(); }
}  // namespace

void Wait::await_suspend(std::coroutine_handle<> sequence) const {
  Scheduler::Task& task = *Scheduler::Instance().running_;
  task.resumeAt = sequence;
  task.waitsFor = what_;
  task.waitingSince = Count(what_);
  task.due = Time::Now() + seconds_;
}

// For a hidden owner the sequence is dropped without running. The handle is copied out first,
// because the move hands the sequence over to the task.
void Scheduler::Start(Component& owner, std::string_view name, Sequence sequence) {
  if (!owner.GetObject().IsActiveInHierarchy()) return;
  const std::coroutine_handle<> start = sequence.handle_;
  tasks_.push_back({owner, owner.hides_, name, std::move(sequence), start});
  Run(tasks_.back());
}

void Scheduler::Stop(Component& owner, std::string_view name) {
  for (Task& task : tasks_) {
    if (task.owner == owner && task.name == name) task.ended = true;
  }
}

// Goes by index, since a resumed task may start others and so invalidate iterators. A wait begun
// in frame 7 ends in frame 8 at the earliest, even for zero seconds, so a task started during this
// pass is not resumed in it.
void Scheduler::Resume(Wait::For what) {
  const std::uint64_t now = Count(what);
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    Task& task = tasks_[i];
    if (task.waitsFor == what && task.waitingSince < now && !IsOver(task) && Time::HasReached(task.due)) Run(task);
  }
}

void Scheduler::Sweep() { std::erase_if(tasks_, IsOver); }

// An owner with hides_ at 2 when the sequence started and 3 now was hidden in between, so its
// sequence is over even if it is shown again.
bool Scheduler::IsOver(const Task& task) { return task.ended || !task.owner || task.owner->hides_ != task.ownerHides; }

void Scheduler::Run(Task& task) {
  // A sequence may start another while it runs; the outer task is put back afterwards so that its
  // next wait is recorded in the right task.
  Task* const starter = std::exchange(running_, &task);
  task.resumeAt.resume();
  running_ = starter;
  if (!task.sequence.handle_.done()) return;
  task.ended = true;
  Guard(task.owner->GetObject(), [&] { task.sequence.await_resume(); });
}
