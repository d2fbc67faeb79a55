/*
 * Drives one run: it sets up the current Runtime, moves every system through a frame in a fixed
 * order, and tears the run down. Input pushed between frames waits in a queue until RunFrame
 * delivers it, ahead of the physics steps and updates that may react to it. Destruction, scene
 * loads and the store's commit come at the end, when the frame's steps are over.
 */
#include "engine/core/Runtime.h"

#include <stdexcept>
#include <vector>

#include "engine/animation/Tweens.h"
#include "engine/core/Guard.h"
#include "engine/core/Input.h"
#include "engine/core/LifeCycle.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/core/Timers.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Painter.h"
#include "engine/physics/Physics.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/SystemPort.h"
#include "engine/services/Download.h"
#include "engine/services/Prefs.h"
#include "engine/ui/Controls.h"

namespace {

Runtime* current = nullptr;
RunStatic<std::vector<InputEvent>> queuedEvents;
RunStatic<Painter> painter;

// A press goes to the physics world first, in world coordinates; the controls then get events of
// every kind, in the position as it came.
void DeliverPointerEvent(const InputEvent& event) {
  if (event.kind == InputEvent::Kind::PointerDown) {
    Physics::Instance().Press(Camera::ScreenToWorld(event.position));
  }
  Controls::Instance().Handle(event);
}

}  // namespace

// The check comes before the assignment, so a refused second run leaves the first one current.
Runtime::Runtime(const Ports& ports, RunOptions options) : ports_(ports), options_(std::move(options)) {
  if (current != nullptr) throw std::logic_error("another run has not ended");
  current = this;
}

// Objects go while the services still stand. Sweep then frees the sequences whose owners have
// gone, and the statics are cleared while Current still answers, in case their destructors ask for
// it.
Runtime::~Runtime() {
  Scene::DestroyEverything();
  Scheduler::Instance().Sweep();
  Prefs::CommitLast();
  RunStorage::Clear();
  current = nullptr;
}

Runtime& Runtime::Current() {
  if (current == nullptr) throw std::logic_error("nothing is running");
  return *current;
}

void Runtime::Push(const InputEvent& event) { queuedEvents->push_back(event); }

void Runtime::RunFrame(double seconds) {
  LifeCycle& lifeCycle = LifeCycle::Instance();
  Scheduler& scheduler = Scheduler::Instance();
  Time::BeginFrame(seconds);
  lifeCycle.StartNewComponents();

  DeliverHostMessages();
  Download::CollectFinished();
  DeliverInput();
  RunPhysicsSteps();

  lifeCycle.Update();
  scheduler.Resume(Wait::For::Frame);
  Timers::Instance().RunDue();
  Tweens::Instance().Advance(Time::Delta());
  lifeCycle.Animate();

  // Components added during this frame start before the doomed are destroyed. Sweep follows both
  // the destruction and the scene load, so it also frees the sequences of owners that went with
  // the old scene.
  lifeCycle.StartNewComponents();
  lifeCycle.DestroyDoomed();
  Scene::LoadIfRequested();
  scheduler.Sweep();
  Prefs::Commit();
}

void Runtime::DeliverHostMessages() {
  for (const HostMessage& message : ports_.host.Poll()) {
    const Ref<Object> object = Scene::Find(message.object);
    // The reference and the count are read again for each component, since a handler may remove
    // the object or add components. A message to a name that is not found is dropped.
    for (int i = 0; object && i < object->ComponentCount(); ++i) {
      Guard(*object, [&] { object->ComponentAt(i).OnHostMessage(message.method, message.argument); });
    }
  }
}

// Input::Apply sees every event, even while the scene is being left. IsLeaving is asked again for
// each one, because an earlier tap in the same queue may have called Load.
void Runtime::DeliverInput() {
  Input::BeginFrame();
  for (const InputEvent& event : *queuedEvents) {
    Input::Apply(event);
    // The scene that asked to be left takes no further taps.
    if (!Scene::IsLeaving()) DeliverPointerEvent(event);
  }
  queuedEvents->clear();
}

// A frame may hold several steps or none. If none is due while time moves, EndStep is not called
// and the input stays for a later step. Sequences waiting for a step resume after Physics has
// moved things.
void Runtime::RunPhysicsSteps() {
  while (Time::NextStep()) {
    LifeCycle::Instance().FixedUpdate();
    Physics::Instance().Step();
    Scheduler::Instance().Resume(Wait::For::PhysicsStep);
    Input::EndStep();
  }
  // While time stands no step will come; a tap must not wait for it to move again.
  if (Time::Scale() == 0) Input::EndStep();
}

const DrawList& Runtime::Draw() { return painter->Paint(Scene::World()); }

// Hidden objects are not told. The commit is made here rather than left to the end of a frame.
void Runtime::SetPaused(bool paused) {
  for (const Ref<Component> component : Scene::FindAll<Component>()) {
    Guard(component->GetObject(), [&] { component->OnApplicationPause(paused); });
  }
  Prefs::Commit();
}

int Runtime::ErrorCount() const { return ReportedErrorCount(); }

void Log(std::string_view line) { CurrentPorts().system.Log(line); }
