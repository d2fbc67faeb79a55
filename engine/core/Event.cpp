/*
 * Keeps listeners by weak pointers, so dropping a Subscription is enough to leave.
 */
#include "engine/core/Event.h"

Subscription Event::Subscribe(std::function<void()> listener) {
  std::erase_if(listeners_, [](const auto& old) { return old.expired(); });
  auto shared = std::make_shared<std::function<void()>>(std::move(listener));
  listeners_.emplace_back(shared);
  return Subscription(std::move(shared));
}

void Event::Raise() const {
  // Listeners may subscribe meanwhile, which changes listeners_, so the loop runs over a copy. The
  // lock keeps a listener alive while it runs, even if it releases itself.
  const auto joined = listeners_;
  for (const auto& entry : joined) {
    if (const auto listener = entry.lock()) (*listener)();
  }
}
