#pragma once

#include <functional>
#include <memory>
#include <vector>

// Keeps one listener on an Event for as long as it lives. Either may outlive the other.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  void Release() { listener_.reset(); }

  Subscription(Subscription&&) = default;
  Subscription& operator=(Subscription&&) = default;

 private:
  friend class Event;
  explicit Subscription(std::shared_ptr<std::function<void()>> listener) : listener_(std::move(listener)) {}

  std::shared_ptr<std::function<void()>> listener_;
};

// A multicast callback. Listeners run in the order they joined, and may join or leave while it is being raised.
class Event {
 public:
  Subscription Subscribe(std::function<void()> listener);
  void Raise() const;
  void Clear() { listeners_.clear(); }

 private:
  std::vector<std::weak_ptr<std::function<void()>>> listeners_;
};
