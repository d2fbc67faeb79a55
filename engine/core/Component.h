#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

class Collider;
class Object;

// A piece of behaviour or look on an Object. Override the steps it needs; the engine calls them.
// Sequences and delayed calls are named by string literals.
class Component : public Tracked {
 public:
  virtual ~Component() = default;

  Object& GetObject() const { return *object_; }

  // A component that is switched off takes no steps but contacts, and does not start.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return live_; }

  // Runs the sequence to its first wait. It ends early when it is stopped or this object is hidden or destroyed;
  // on a hidden object it does not run at all.
  void StartSequence(std::string_view name, Sequence sequence);
  void StartSequence(Sequence sequence) { StartSequence({}, std::move(sequence)); }
  // Ends every sequence of that name. One that stops itself runs on to its next wait.
  void StopSequences(std::string_view name);
  void RestartSequence(std::string_view name, Sequence sequence);

  // Delayed calls go on while the object is hidden and end when this component is destroyed.
  void Invoke(std::string_view name, float delay, std::function<void()> call);
  void InvokeRepeating(std::string_view name, float delay, float period, std::function<void()> call);
  void CancelInvoke(std::string_view name);

  // Listens until this component is destroyed.
  void Listen(Event& event, std::function<void()> listener);

 protected:
  // Once, when the object is first active, with a template's fields already bound.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Once, before the first physics step or frame.
  virtual void Start() {}
  // Only on a component that has woken.
  virtual void OnDestroy() {}

  // The defaults sign off, so that a component costs nothing in a phase that it has no step for. Do not call them.
  virtual void FixedUpdate() { idle_ = true; }
  virtual void Update() { idle_ = true; }
  // After the frame's steps, waits and tweens.
  virtual void Animate() { idle_ = true; }

  virtual void OnTriggerEnter(Collider& /*other*/) {}
  // Every physics step of a contact, the first included.
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  // A press on a collider of this object, whatever lies over it.
  virtual void OnPointerDown() {}

  virtual void OnHostMessage(std::string_view /*method*/, std::string_view /*argument*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}

 private:
  friend class LifeCycle;
  friend class Object;
  friend class Physics;
  friend class Runtime;
  friend class Scheduler;

  Object* object_ = nullptr;
  std::vector<Subscription> subscriptions_;
  std::uint64_t serial_ = 0;  // the order of adding
  std::uint32_t hides_ = 0;   // how often the object has been hidden
  bool enabled_ = true;
  bool bound_ = false;  // the template that added it has been built
  bool awake_ = false;
  bool live_ = false;
  bool started_ = false;
  bool idle_ = false;
};

// Removes the component at the end of the frame.
void Destroy(Component& component);
