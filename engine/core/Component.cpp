/*
 * Passes a component's requests on to LifeCycle, Scheduler and Timers, with itself as the owner.
 * The component must already be on an object, as object_ is null before that.
 */
#include "engine/core/Component.h"

#include "engine/core/LifeCycle.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/core/Timers.h"

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  LifeCycle::Instance().Refresh(*this);
}

void Component::StartSequence(std::string_view name, Sequence sequence) {
  Scheduler::Instance().Start(*this, name, std::move(sequence));
}

void Component::StopSequences(std::string_view name) { Scheduler::Instance().Stop(*this, name); }

void Component::RestartSequence(std::string_view name, Sequence sequence) {
  // Stopping comes first, since it goes by name and would end the new sequence too.
  StopSequences(name);
  StartSequence(name, std::move(sequence));
}

void Component::Invoke(std::string_view name, float delay, std::function<void()> call) {
  InvokeRepeating(name, delay, 0, std::move(call));
}

void Component::InvokeRepeating(std::string_view name, float delay, float period, std::function<void()> call) {
  Timers::Instance().Add({*this, *object_, name, Time::Now() + delay, period, std::move(call)});
}

void Component::CancelInvoke(std::string_view name) { Timers::Instance().Cancel(*this, name); }

void Component::Listen(Event& event, std::function<void()> listener) {
  // The kept Subscription is what holds the listener on the event; LifeCycle clears the list after
  // OnDestroy.
  subscriptions_.push_back(event.Subscribe(std::move(listener)));
}

// Only marks the component, so references to it hold until LifeCycle destroys what is doomed.
void Destroy(Component& component) { LifeCycle::Instance().Doom(component); }
