/*
 * Drives a simulated pointer and moving colliders, and checks which component hears of each press,
 * tap and contact. Taps come from buttons that append their name to the trace, presses and
 * contacts from probes on spheres, so one trace shows their order. Input is queued on run and
 * takes effect in the steps that follow.
 */
#include "engine/core/Input.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "tests/engine/Probe.h"

namespace {

constexpr Vec2 kCentre = kScreenSize / 2.0f;

class PointerAndContactTest : public EngineTest {
 protected:
  // The probe is switched off and its first notes are dropped. What it notes later therefore shows
  // that contacts and presses reach a component that is not enabled, and hiding its object adds no
  // disable.
  Probe& AddSphere(std::string_view name, Vec2 position, bool isSensor) {
    Probe& probe = AddProbe(name);
    probe.GetObject().SetLocalPosition(position).Add<SphereCollider>(0.5f).isSensor = isSensor;
    probe.SetEnabled(false);
    Noted();
    return probe;
  }

  Button& AddButton(Object& canvas, const std::string& name) {
    return canvas.AddChild(name).Add<Button>(Vec2(100, 100)).OnTap([this, name] { trace.push_back(name); });
  }
};

TEST_F(PointerAndContactTest, ATapShorterThanAStepReachesExactlyOneStep) {
  std::vector<Vec2> taps;
  Scene::Root().AddChild("a").Add<Stepper>([&] {
    if (Input::PointerPressedThisStep() && Input::PointerReleasedThisStep()) taps.push_back(Input::PointerPosition());
  });
  run.Press({10, 10});
  run.Step(1, 0.004);
  run.Release({20, 20});
  run.Move({900, 600});
  // The first two frames last 0.008 s together, too short for a physics step. The third holds
  // several, of which one may see the tap, at the place of the release and not of the later move.
  run.Step(1, 0.004);
  run.Step(1, 0.1);
  EXPECT_EQ(taps, std::vector{Vec2(20, 20)});
}

TEST_F(PointerAndContactTest, OnlyTheFrontmostControlIsTappedButACollidersPressAlwaysArrives) {
  AddSphere("shooter", {0, 0}, false);
  Object& panels = Canvas::Make(Scene::Root(), "panels", {SortingLayer::Panels});
  Object& display = Canvas::Make(Scene::Root(), "display", {SortingLayer::Display});
  AddButton(display, "under");
  Button& back = AddButton(panels, "back");
  AddButton(panels, "front");
  run.Tap(kCentre);
  EXPECT_EQ(Noted(), (Trace{"shooter press", "front"}));

  // Inside the buttons, which reach 50 pixels from the centre, but about 64 pixels from the
  // shooter, whose radius is 36.
  const Vec2 corner = kCentre + 45.0f;
  back.GetObject().SetAsLastSibling();
  run.Tap(corner);
  EXPECT_EQ(Noted(), Trace{"back"});

  run.Press(corner);
  run.Release({0, 0});
  panels.Add<ControlGroup>().interactable = false;
  run.Tap(corner);
  // A release away from the button is no tap, and a group that is not interactable still keeps the
  // tap from the button under it.
  EXPECT_EQ(Noted(), Trace());

  run.Press(corner);
  run.Step();
  Destroy(panels);
  run.Step();
  run.Release(corner);
  run.Step();
  // The pressed button is gone, and under was not pressed itself, so this release taps nothing.
  EXPECT_EQ(Noted(), Trace());
  run.Tap(corner);
  EXPECT_EQ(Noted(), Trace{"under"});
}

TEST_F(PointerAndContactTest, ContactsFollowPositionsAndReachSwitchedOffComponents) {
  Object& box = Scene::Root().AddChild("box").SetLocalRotation(45).SetLocalScale(2);
  box.Add<BoxCollider>(Vec2(4, 0.2f)).isSensor = true;
  Object& ball = AddSphere("ball", {2, -2}, false).GetObject();
  AddSphere("neighbour", {2, -2.5f}, false);
  run.Step();
  EXPECT_EQ(Noted(), Trace());
  // The turned and scaled box is a strip along y = x, 0.2 thick to each side, so a ball of radius
  // 0.5 touches it within 0.7. At (2, 2.9) the distance is 0.9 / 1.414 = 0.64; at (2, 3.1) it is
  // 0.78.
  ball.SetLocalPosition({2, 2.9f});
  run.Step(3);
  EXPECT_EQ(Noted(), Trace{"ball enter"});
  ball.SetLocalPosition({2, 3.1f});
  run.Step(3);
  EXPECT_EQ(Noted(), Trace{"ball exit"});
}

TEST_F(PointerAndContactTest, AnObjectMayHideOrDestroyItselfInItsOwnContact) {
  Probe& shot = AddSphere("shot", {0, 0}, true);
  Probe& ball = AddSphere("ball", {0.9f, 0}, false);
  shot.during = [&](std::string_view step) {
    if (step == "enter") shot.GetObject().SetActive(false);
  };
  run.Step(3);
  EXPECT_EQ(Noted(), (Trace{"shot enter", "ball enter", "shot exit", "ball exit"}));

  shot.during = {};
  shot.GetObject().SetActive(true);
  ball.during = [&](std::string_view) { Destroy(ball.GetObject()); };
  run.Step(3);
  // Unlike hiding, destroying the ball brings no exit, not even to the shot that stays.
  EXPECT_EQ(Noted(), (Trace{"shot enter", "ball enter", "ball destroy"}));
}

}  // namespace
