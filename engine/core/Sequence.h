#pragma once

#include <coroutine>
#include <exception>
#include <utility>

// A timed routine: a coroutine that does nothing until a component starts it (Component::StartSequence) or another
// sequence awaits it. It must take its arguments by value, and hold other components as Refs across a wait.
class [[nodiscard]] Sequence {
 public:
  struct promise_type {
    struct ResumeCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) const noexcept {
        return self.promise().caller;
      }
    };

    Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ResumeCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { error = std::current_exception(); }

    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
  };

  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Sequence& operator=(Sequence&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Sequence() {
    if (handle_) handle_.destroy();
  }

  // `co_await Other()` runs another sequence to its end as a part of this one.
  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
    handle_.promise().caller = caller;
    return handle_;
  }
  void await_resume() const {
    if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
  }

 private:
  friend class Scheduler;
  explicit Sequence(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

  std::coroutine_handle<promise_type> handle_;
};

// What a sequence can wait for: `co_await Seconds(0.5f)`.
class [[nodiscard]] Wait {
 public:
  enum class For { PhysicsStep, Frame };

  Wait(For what, float seconds) : what_(what), seconds_(seconds) {}

  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<> sequence) const;
  void await_resume() const {}

 private:
  For what_;
  float seconds_;
};

inline Wait NextPhysicsStep() { return {Wait::For::PhysicsStep, 0}; }
inline Wait NextFrame() { return {Wait::For::Frame, 0}; }
// Game time: the first later frame by which it has passed.
inline Wait Seconds(float seconds) { return {Wait::For::Frame, seconds}; }
