#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "tests/support/TestRun.h"

using Trace = std::vector<std::string>;

// Notes every step that it takes as "NAME step", and does whatever a test has asked of that step.
class Probe final : public Component {
 public:
  explicit Probe(Trace& trace) : trace_(trace) {}

  std::function<void(std::string_view step)> during;

 private:
  void Note(std::string_view step) {
    trace_.push_back(GetObject().Name() + " " + std::string(step));
    if (during) during(step);
  }
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnTriggerEnter(Collider&) override { Note("enter"); }
  void OnTriggerExit(Collider&) override { Note("exit"); }
  void OnPointerDown() override { Note("press"); }

  Trace& trace_;
};

// Runs a function every physics step.
class Stepper final : public Component {
 public:
  explicit Stepper(std::function<void()> step) : step_(std::move(step)) {}

 private:
  void FixedUpdate() override { step_(); }

  std::function<void()> step_;
};

class EngineTest : public testing::Test {
 protected:
  Probe& AddProbe(std::string_view name) { return Scene::Root().AddChild(name).Add<Probe>(trace); }
  // What has been noted since the last time.
  Trace Noted() { return std::exchange(trace, {}); }

  Trace trace;
  TestRun run;
};
