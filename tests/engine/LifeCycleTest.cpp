/*
 * Pins the order in which components wake, start, stop and die, and what outlives a step, a scene
 * load or a restart. Probes append their steps to the fixture's trace, and Noted() hands that
 * trace over and empties it, so each expectation covers what happened since the last call.
 * Destruction and scene loads are looked at after a further run.Step(), since they are carried out
 * there.
 */
#include <stdexcept>

#include "engine/core/BaseSingleton.h"
#include "engine/core/DictionaryExtension.h"
#include "engine/core/MonoSingleton.h"
#include "engine/core/Prototype.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/services/Prefs.h"
#include "tests/engine/Probe.h"

namespace {

using LifeCycleTest = EngineTest;

TEST_F(LifeCycleTest, ATemplateWakesWholeAndStartsInTheOrderOfAdding) {
  const auto build = [this](Object& parent) -> Object& {
    Object& outer = parent.AddChild("outer");
    outer.AddChild("inner").Add<Probe>(trace);
    outer.Add<Probe>(trace);
    outer.AddChild("off").Add<Probe>(trace).SetEnabled(false);
    outer.AddChild("hidden").SetActive(false).Add<Probe>(trace);
    EXPECT_EQ(Noted(), Trace());
    return outer;
  };
  Object& instance = Instantiate(build, Scene::Root());
  // Both awakes of the tree come before the first enable. The probe on off wakes although it is
  // switched off, but gets no enable; the one on hidden lies on an inactive object and does not
  // even wake.
  EXPECT_EQ(Noted(), (Trace{"inner awake", "outer awake", "off awake", "inner enable", "outer enable"}));
  run.Step();
  EXPECT_EQ(Noted(), (Trace{"inner start", "outer start"}));

  Destroy(instance);
  EXPECT_EQ(Noted(), Trace());
  run.Step();
  // outer goes before its children. The probe on off was not enabled, so it has no disable, and
  // the one on hidden never woke, so it has no destroy.
  EXPECT_EQ(Noted(), (Trace{"outer disable", "outer destroy", "inner disable", "inner destroy", "off destroy"}));
}

TEST_F(LifeCycleTest, AReferenceEmptiesWithItsTargetEvenWhenTheSlotIsReused) {
  const Ref<Probe> probe = AddProbe("a");
  const Ref<Object> object = probe->GetObject();
  // The delay of 0.1 s is five steps of 0.02 s: after four the probe still lives, and the fifth
  // takes it.
  Destroy(*object, 0.1f);
  run.Step(4);
  EXPECT_TRUE(probe);
  run.Step();
  AddProbe("b");
  EXPECT_FALSE(probe);
  EXPECT_FALSE(object);
  EXPECT_THROW(object->Name(), std::logic_error);
}

TEST_F(LifeCycleTest, AnObjectMayHideOrDestroyItselfInAnyOfItsSteps) {
  for (const std::string_view step : {"awake", "enable", "start", "disable", "destroy"}) {
    for (const bool destroys : {false, true}) {
      const Ref<Object> object = Scene::Root().AddChild("a").SetActive(false);
      object->Add<Probe>(trace).during = [&](std::string_view now) {
        if (now != step) return;
        destroys ? Destroy(*object) : void(object->SetActive(false));
      };
      object->SetActive(true);
      run.Step();
      if (object) Destroy(*object);
      run.Step();
      EXPECT_FALSE(object);
      // Counted before Noted() empties the trace. The two numbers need only match, as a probe
      // hidden early may get no enable at all.
      EXPECT_EQ(std::ranges::count(trace, "a enable"), std::ranges::count(trace, "a disable")) << step;
      EXPECT_EQ(std::ranges::count(Noted(), "a destroy"), 1) << step;
    }
  }
}

TEST_F(LifeCycleTest, AnErrorEndsOneStepAndNamesItsObject) {
  int steps = 0;
  Scene::Root().AddChild("faulty").Add<Stepper>([] { throw std::runtime_error("oops"); });
  Scene::Root().AddChild("sound").Add<Stepper>([&] { ++steps; });
  run.Step(2);
  run.expectedErrors = 2;
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(run.system.Logged("\"faulty\": oops"), 2);
}

TEST_F(LifeCycleTest, PhysicsStepsFollowGameTimeAndAStallIsNotCaughtUp) {
  int steps = 0;
  Scene::Root().AddChild("a").Add<Stepper>([&] { ++steps; });
  run.Step(144, 1.0 / 144);
  // 144 frames of 1/144 s make one second, which is 50 physics steps of 0.02 s; the exchange
  // zeroes the count for the next part.
  EXPECT_EQ(std::exchange(steps, 0), 50);
  run.Step(1, 60);
  // Catching up on a minute would take 3000 steps; at most 13 may run, which is 0.26 s.
  EXPECT_LE(std::exchange(steps, 0), 13);
  Time::SetScale(0);
  run.Step(10);
  EXPECT_EQ(steps, 0);
}

struct Counter : BaseSingleton<Counter> {
  int value = 0;
};
struct Service : MonoSingleton<Service> {};

TEST_F(LifeCycleTest, ASceneLoadKeepsWhatIsKeptAndARestartOnlyTheStore) {
  EXPECT_FALSE(Service::Instance());
  const Ref<Service> kept = Scene::AddKeptObject("kept").Add<Service>();
  const Ref<Service> later = Scene::Root().AddChild("passing").Add<Service>();
  EXPECT_EQ(Service::Instance(), later);
  Counter::Instance().value = 7;
  Prefs::SetInt("coins", 3);
  const int drawn = Random::Range(0, 1'000'000);

  Scene::Register("Next", [this](Object&) { AddProbe("new"); });
  Scene::Load("Next");
  run.Step();
  EXPECT_EQ(Noted(), (Trace{"new awake", "new enable", "new start"}));
  EXPECT_TRUE(kept);
  // later went with its scene, and kept does not take its place as the instance although it still
  // lives.
  EXPECT_FALSE(Service::Instance());
  EXPECT_EQ(Counter::Instance().value, 7);
  EXPECT_THROW(Scene::Load("Nowhere"), std::out_of_range);

  run.Restart();
  EXPECT_FALSE(kept);
  EXPECT_EQ(Counter::Instance().value, 0);
  EXPECT_EQ(Prefs::GetInt("coins"), 3);
  EXPECT_EQ(Random::Range(0, 1'000'000), drawn);
}

TEST(DictionaryExtension, AMissingKeyReadsAsTheDefaultAndIsNotAdded) {
  std::map<int, int> counts{{1, 5}};
  std::map<int, Ref<Object>> objects;
  EXPECT_EQ(DictionaryExtension::TryGet(counts, 1), 5);
  EXPECT_EQ(DictionaryExtension::TryGet(counts, 2), 0);
  EXPECT_FALSE(DictionaryExtension::TryGet(objects, 2));
  EXPECT_EQ(counts.size(), 1u);
  EXPECT_TRUE(objects.empty());
}

TEST_F(LifeCycleTest, ListenersMayLeaveJoinAndDieWhileAnEventIsRaised) {
  Event event;
  Subscription first;
  Subscription second;
  Subscription late;
  Probe& probe = AddProbe("a");
  Noted();
  first = event.Subscribe([&] {
    // The listener goes on using its captures after releasing itself, so its closure has to live
    // until the call returns.
    first.Release();
    second.Release();
    late = event.Subscribe([&] { trace.emplace_back("late"); });
    trace.emplace_back("first");
  });
  second = event.Subscribe([&] { trace.emplace_back("second"); });
  probe.Listen(event, [&] {
    Destroy(probe.GetObject());
    trace.emplace_back("probe");
  });

  event.Raise();
  // second was subscribed when the raise began but is released before its turn, and late has to
  // wait for the next raise.
  EXPECT_EQ(Noted(), (Trace{"first", "probe"}));
  run.Step();
  Noted();
  event.Raise();
  EXPECT_EQ(Noted(), Trace{"late"});
}

TEST_F(LifeCycleTest, ReparentingAndCopyingKeepThePlacement) {
  Object& turned = Scene::Root().AddChild("turned", {1, 2}).SetLocalRotation(90).SetLocalScale(2);
  const Prototype& prototype =
      Prototype::Make(turned, [](Object& parent) -> Object& { return parent.AddChild("copy"); });
  // These are set after Make, and the build function knows nothing of them, so the copy can only
  // have them from the prototype.
  prototype.GetObject().SetLocalPosition({1, 0}).SetLocalScale(3);

  Object& copy = prototype.Copy().SetParent(Scene::Root(), Object::Keep::WorldPlacement);
  EXPECT_TRUE(copy.IsActiveInHierarchy());
  // turned rotates the offset (1, 0) to (0, 1) and doubles it to (0, 2); added to (1, 2) that
  // gives (1, 4). The scale becomes 2 times 3.
  EXPECT_LT(glm::distance(copy.LocalPosition(), Vec2(1, 4)), 1e-5);
  EXPECT_NEAR(copy.LocalRotation(), 90, 1e-3);
  EXPECT_NEAR(copy.LocalScale().x, 6, 1e-5);
  EXPECT_NEAR(copy.AddChild("upright").SetUpright().Rotation(), 0, 1e-3);
}

}  // namespace
