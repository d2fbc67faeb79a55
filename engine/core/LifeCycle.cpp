/*
 * Takes components through binding, waking, enabling, starting, stepping and destruction. Changes
 * of state go through Refresh, which compares what a component should be with live_ and calls
 * OnEnable or OnDisable on a difference. Steps may re-enter this code, so flags are set before the
 * calls they guard, and gathered_ serves as a stack whose users cut it back to where they began.
 */
#include "engine/core/LifeCycle.h"

#include <algorithm>

#include "engine/core/Guard.h"

void LifeCycle::Build(const std::function<void()>& build) {
  // A nested build joins the outer one, so no component is bound, and none wakes, until the
  // outermost build has finished.
  if (building_) return build();
  building_ = true;
  try {
    build();
  } catch (...) {
    building_ = false;
    unbound_.clear();
    throw;
  }
  building_ = false;

  const std::size_t first = gathered_.size();
  for (const Ref<Component> component : unbound_) {
    component->bound_ = true;
    gathered_.push_back(component);
  }
  unbound_.clear();
  RefreshGathered(first);
}

void LifeCycle::Added(Component& component) {
  component.serial_ = ++addedCount_;
  // Outside a build this opens one of its own, which binds and refreshes the component at once.
  Build([this, &component] { unbound_.emplace_back(component); });
}

void LifeCycle::Wake(Component& component) {
  // Being enabled is not asked for: a component that is switched off still wakes with its object.
  if (component.awake_ || !component.bound_ || !component.object_->activeInHierarchy_) return;
  component.awake_ = true;
  Guard(*component.object_, [&] { component.Awake(); });
}

void LifeCycle::Refresh(Component& component) {
  Wake(component);
  const bool live = component.bound_ && component.enabled_ && component.object_->activeInHierarchy_;
  if (live == component.live_) return;
  component.live_ = live;
  // Hiding and showing before the start can list a component twice; started_ makes the second
  // entry harmless.
  if (live && !component.started_) starting_.emplace_back(component);
  Guard(*component.object_, [&] { live ? component.OnEnable() : component.OnDisable(); });
}

void LifeCycle::Refresh(Object& subtree) {
  const std::size_t first = gathered_.size();
  Gather(subtree);
  RefreshGathered(first);
}

void LifeCycle::Gather(const Object& subtree) {
  for (const auto& component : subtree.components_) gathered_.emplace_back(*component);
  for (const auto& child : subtree.children_) Gather(*child);
}

void LifeCycle::RefreshGathered(std::size_t first) {
  const std::size_t end = gathered_.size();
  // All wake before any is enabled, so OnEnable can rely on its neighbours' Awake. Indices are
  // used because a step that adds components may grow gathered_.
  for (std::size_t i = first; i < end; ++i) Wake(*gathered_[i]);
  for (std::size_t i = first; i < end; ++i) Refresh(*gathered_[i]);
  gathered_.resize(first);
}

void LifeCycle::StartNewComponents() {
  while (!starting_.empty()) {
    // Empty entries must go first, since the sort reads the serial of each.
    std::erase_if(starting_, [](Ref<Component> component) { return !component; });
    std::ranges::sort(starting_, {}, [](Ref<Component> component) { return component->serial_; });
    // Components that a Start makes live land behind count and are taken, sorted, in the next
    // round.
    const std::size_t count = starting_.size();
    for (std::size_t i = 0; i < count; ++i) {
      Component& component = *starting_[i];
      // One that is not live leaves the queue here, and Refresh puts it back when it is next
      // enabled.
      if (!component.live_ || component.started_) continue;
      component.started_ = true;
      for (List* list : {&stepping_, &updating_, &animating_}) list->emplace_back(component);
      Guard(*component.object_, [&] { component.Start(); });
    }
    starting_.erase(starting_.begin(), starting_.begin() + static_cast<std::ptrdiff_t>(count));
  }
}

void LifeCycle::RunPhase(List& list, void (Component::*step)()) {
  std::erase_if(list, [step](Ref<Component> entry) {
    Component* const component = entry.Get();
    if (component == nullptr) return true;
    if (!component->live_) return false;
    Guard(*component->object_, [&] { (component->*step)(); });
    // The default steps set idle_, which takes the component off this phase's list for good.
    // Resetting it keeps the sign-off from counting for the next phase. A hidden component
    // returned earlier and keeps its place.
    return std::exchange(component->idle_, false);
  });
}

void LifeCycle::Doom(Object& object) {
  if (!std::exchange(object.doomed_, true)) doomedObjects_.emplace_back(object);
}

void LifeCycle::DestroyDoomed() {
  // A destruction step may doom more.
  for (std::size_t objects = 0, components = 0;
       objects < doomedObjects_.size() || components < doomedComponents_.size();) {
    if (components < doomedComponents_.size()) {
      // Doomed components go before the next object. An entry whose component went with an earlier
      // one is empty and is skipped.
      if (Component* component = doomedComponents_[components++].Get()) DestroyNow(*component);
    } else if (Object* object = doomedObjects_[objects++].Get()) {
      DestroyNow(*object);
    }
  }
  doomedObjects_.clear();
  doomedComponents_.clear();
}

void LifeCycle::Finish(Component& component) {
  // Unbinding makes Refresh see the component as not live, so OnDisable runs if it was enabled,
  // and it cannot wake again. OnDestroy follows, and the subscriptions last.
  component.bound_ = false;
  Refresh(component);
  if (std::exchange(component.awake_, false)) Guard(*component.object_, [&] { component.OnDestroy(); });
  component.subscriptions_.clear();
}

void LifeCycle::DestroyNow(Component& component) {
  Finish(component);
  std::erase_if(component.object_->components_, [&](const auto& owned) { return owned.get() == &component; });
}

void LifeCycle::DestroyNow(Object& object) {
  // Every component has its last steps while all of the subtree is still there.
  const std::size_t first = gathered_.size();
  Gather(object);
  // The end is fixed beforehand, since the last steps may push to gathered_ and cut it back.
  for (std::size_t i = first, end = gathered_.size(); i < end; ++i) Finish(*gathered_[i]);
  gathered_.resize(first);
  object.Detach();
}
