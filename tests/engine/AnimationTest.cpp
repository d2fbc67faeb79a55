/*
 * Steps a headless run through set times and checks where tweens, animator clips and rig
 * animations have put an object, and how often their callbacks have run. The shared object rests
 * at x = 1 and clip keys are offsets from that rest, so expected positions include the 1.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Image.h"
#include "tests/engine/Probe.h"

namespace {

class AnimationTest : public EngineTest {
 protected:
  float X() const { return object.LocalPosition().x; }

  Object& object = Scene::Root().AddChild("a", {1, 0});
};

TEST_F(AnimationTest, ATweenStartsAfterItsDelayFromWhereTheObjectThenIs) {
  int completions = 0;
  // Moved to 2 during the delay, the object travels from 2 to 4 between 0.5 s and 1.5 s, and is at
  // 3 after 1 s. The way back has done three quarters at 2.25 s, which gives 2.5. Being inactive
  // does not hold the tween up.
  tween::MoveLocal(object, {4, 0}, 1)
      .SetDelay(0.5f)
      .SetEase(Ease::Linear)
      .SetLoops(2, Tween::Loop::Yoyo)
      .OnComplete(object, [&] { ++completions; });
  run.RunFor(0.2);
  object.SetLocalPosition({2, 0}).SetActive(false);
  run.RunFor(0.8);
  EXPECT_NEAR(X(), 3, 1e-3);
  run.RunFor(1.25);
  EXPECT_NEAR(X(), 2.5, 0.03);
  run.RunFor(1);
  EXPECT_EQ(X(), 2);
  EXPECT_EQ(completions, 1);
}

TEST_F(AnimationTest, ATweenDoesNotCompleteWhenStoppedOrWhenItsTargetOrItsListenerHasGone) {
  Object& doomed = Scene::Root().AddChild("doomed");
  Object& other = Scene::Root().AddChild("other");
  const auto fail = [] { ADD_FAILURE(); };
  // This callback runs before the equally long tween on the shared object completes, so stopping
  // that one here must keep its callback silent.
  tween::Scale(doomed, 2, 0.1f).OnComplete(doomed, [&] {
    Destroy(doomed);
    tween::Stop(object);
    tween::Scale(doomed, 3, 0.1f).OnComplete(object, fail);
  });
  tween::Scale(object, 2, 0.1f).OnComplete(object, fail);
  tween::Scale(other, 2, 0.2f).OnComplete(doomed, fail);
  Image& image = other.Add<Image>();
  tween::Fill(image, 0, 0.2f).OnComplete(other, fail);
  Destroy(image);
  run.RunFor(1);
  EXPECT_LT(object.LocalScale().x, 2);
  EXPECT_EQ(other.LocalScale().x, 2);
}

TEST_F(AnimationTest, ShakesAndJumpsEndWhereTheyShould) {
  tween::Shake(object, 0.5f, {30, 30}, 10, 90);
  run.RunFor(0.1);
  EXPECT_GT(glm::distance(object.LocalPosition(), Vec2(1, 0)), 10);
  run.RunFor(1);
  EXPECT_EQ(object.LocalPosition(), Vec2(1, 0));

  tween::JumpLocal(object, {11, 0}, 200, 1, 0.6f);
  run.RunFor(0.3);
  EXPECT_NEAR(object.LocalPosition().y, 200, 0.1);
  run.RunFor(1);
  EXPECT_EQ(object.LocalPosition(), Vec2(11, 0));
}

TEST_F(AnimationTest, AnAnimatorsEndEventMayHideItAndHidingForgetsItsTriggers) {
  int closes = 0;
  auto& animator = object.Add<Animator>();
  animator.Add(Clip("open", 0.2f).X(object, {{0, -5}, {0.2f, 0}})).OnTrigger("open");
  animator
      .Add(Clip("close", 0.2f).X(object, {{0, 0}, {0.2f, 5}}).AtEnd([&] {
        ++closes;
        object.SetActive(false);
      }))
      .OnTrigger("close");

  animator.SetTrigger("close");
  run.RunFor(0.14);
  animator.SetTrigger("close");
  run.RunFor(0.1);
  EXPECT_EQ(closes, 1);

  // Set while the object is hidden, this trigger must not fire when it is shown again.
  animator.SetTrigger("close");
  object.SetActive(true);
  run.RunFor(1);
  EXPECT_EQ(closes, 1);
  animator.SetTrigger("open");
  // The clip's first key applies at once, without a frame: 1 - 5 = -4.
  EXPECT_EQ(X(), -4);
  run.RunFor(1);
  EXPECT_EQ(X(), 1);
}

TEST_F(AnimationTest, ARigPlaysItsQueueAndReturnsToRestWhatNoClipMoves) {
  int completions = 0;
  int laps = 0;
  auto& rig = object.Add<Rig>();
  rig.Add(Clip("lean", 0.2f).X(object, {{0, 0}, {0.2f, 2}}));
  rig.Add(Clip("idle", 0.5f).At(0.25f, [&] { ++laps; }));
  const Subscription listening = rig.completed.Subscribe([&] { ++completions; });

  rig.SetAnimation(0, "lean", false);
  rig.AddAnimation(0, "idle", true, 1);
  run.RunFor(0.9);
  EXPECT_EQ(X(), 3);
  rig.timeScale = 0;
  run.RunFor(1);
  EXPECT_EQ(rig.CurrentAnimation(0), "lean");
  rig.timeScale = 1;
  // The pause adds no rig time, so 0.9 + 1.6 makes 2.5 s. The looping clip passes its mark three
  // times by then and never counts as completed.
  run.RunFor(1.6);
  EXPECT_EQ(X(), 1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(laps, 3);
}

}  // namespace
