/*
 * Plays the clips of the drawn figures without the game around them and checks which of their
 * parts can be seen. Each test builds a figure on the fixture's canvas, advances the headless run,
 * and then searches the figure's tree or reads the drawn vertices.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/draw/DrawList.h"
#include "engine/ui/Canvas.h"
#include "platform/headless/HeadlessRun.h"
#include "scenes/kit/Kit.h"

namespace {

class KitTest : public testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(run.ErrorCount(), 0); }

  // Members are built in the order they are declared, so the run has to stand before the canvas,
  // which adds an object to its scene.
  HeadlessRun run{{.standIns = false}};
  Object& canvas = Canvas::Make(Scene::AddKeptObject("Screen"), "Canvas", {});
};

// Whether the figure's part of that name can be seen.
bool Shows(const Object& object, std::string_view part) {
  // Zero opacity hides the whole branch, so its children are not searched. Names are matched by
  // their ending: "lid" does not find "lid-open".
  if (object.Opacity() == 0) return false;
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (Shows(object.Child(i), part)) return true;
  }
  return object.Name().ends_with(part);
}

TEST_F(KitTest, AChestStaysOpenBetweenItsRewardsAndIsShutForTheNextLanding) {
  Rig& chest = kit::Chest(canvas, kit::ChestKind::Star, {});
  const std::pair<const char*, bool> kSteps[] = {{"whereabouts", false}, {"standby", false}, {"oppen1", true},
                                                 {"oppen2", true},       {"box", true},      {"init", false}};
  // One chest plays all the clips in turn, so each one starts from the state the last one left
  // behind.
  for (const auto& [clip, open] : kSteps) {
    chest.SetAnimation(0, clip, false);
    run.RunFor(3);
    EXPECT_EQ(Shows(chest.GetObject(), "lid-open"), open) << clip;
    EXPECT_EQ(Shows(chest.GetObject(), "treasure"), open) << clip;
    EXPECT_EQ(Shows(chest.GetObject(), "lid"), !open) << clip;
  }
}

TEST_F(KitTest, TheMascotAlwaysHasOnePairOfEyesAndOneMouth) {
  Rig& mascot = kit::Mascot(canvas, kit::Mood::Calm, {});
  const auto count = [&](std::initializer_list<const char*> parts) {
    return std::ranges::count_if(parts, [&](const char* part) { return Shows(mascot.GetObject(), part); });
  };
  for (const char* clip : {"calm", "cheer", "talk", "bear_talk_1", "bear_talk_2"}) {
    mascot.SetAnimation(0, clip, true);
    run.RunFor(0.2);  // past the blend from the clip before
    // Every frame is checked, because a swap of eyes or mouths could show two or none for just a
    // moment.
    for (int frame = 0; frame < 300; ++frame) {
      run.Step();
      ASSERT_EQ(count({"eyes", "eyes-shut", "eyes-happy"}), 1) << clip << ", frame " << frame;
      ASSERT_EQ(count({"mouth", "mouth-shut", "mouth-sad"}), 1) << clip << ", frame " << frame;
    }
  }
}

TEST_F(KitTest, AnIconShownSmallIsDrawnFromItsHalfTwin) {
  const SpriteData& gem = Sprite("ui/gem").Data();
  // At 100 units the full sprite is expected, at 40 its half-size twin; the first vertex's texture
  // corner tells which was used.
  for (const auto& [side, shown] : {std::pair{100.0f, &gem}, {40.0f, gem.half}}) {
    Object& icon = kit::Icon(canvas, "ui/gem", {}, side).GetObject();
    run.Step();
    EXPECT_EQ(run.Draw().vertices.at(0).uv, shown->uv.min) << side;
    // The icon has to go, or the next round would find its vertex first in the list.
    Destroy(icon);
  }
}

}  // namespace
