#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/BaseSingleton.h"
#include "engine/core/Object.h"

// Takes every component through waking, enabling, starting, its regular steps and its destruction.
class LifeCycle : public BaseSingleton<LifeCycle> {
 public:
  // Components added during `build` wake when it returns; nested builds wait for the outermost.
  void Build(const std::function<void()>& build);
  void Added(Component& component);

  // Wakes, enables or disables, to match the switches as they now stand.
  void Refresh(Component& component);
  void Refresh(Object& subtree);

  void StartNewComponents();
  void FixedUpdate() { RunPhase(stepping_, &Component::FixedUpdate); }
  void Update() { RunPhase(updating_, &Component::Update); }
  void Animate() { RunPhase(animating_, &Component::Animate); }

  void Doom(Object& object);
  void Doom(Component& component) { doomedComponents_.emplace_back(component); }
  void DestroyDoomed();

 private:
  using List = std::vector<Ref<Component>>;

  void Wake(Component& component);
  void Gather(const Object& subtree);
  void RefreshGathered(std::size_t first);
  void RunPhase(List& list, void (Component::*step)());
  void Finish(Component& component);
  void DestroyNow(Object& object);
  void DestroyNow(Component& component);

  std::uint64_t addedCount_ = 0;
  bool building_ = false;
  List unbound_;
  List gathered_;  // a stack: the steps of gathered components may show and hide other objects
  List starting_;
  List stepping_;
  List updating_;
  List animating_;
  std::vector<Ref<Object>> doomedObjects_;
  List doomedComponents_;
};
