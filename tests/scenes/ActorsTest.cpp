/*
 * Plays real levels in a headless game and judges actors by the vertices they paint rather than by
 * their flags. A test enters a level through the fixture, lets game time pass, then asks for the
 * painted corners of one object; an empty list means that nothing of it can be seen. The fixture
 * checks the game's errors when it is destroyed, so whatever goes wrong during a test's steps
 * counts too.
 */
#include <gtest/gtest.h>

#include "app/HeadlessGame.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Screen.h"
#include "foundation/level/LevelDataManager.h"
#include "gameplay/chain/MainStart.h"
#include "gameplay/controller/ControlOfPl.h"
#include "gameplay/effects/FinishPoint.h"
#include "scenes/level/fixtures/HoleLid.h"
#include "tests/support/TestRun.h"

namespace {

class ActorsTest : public testing::Test {
 protected:
  ActorsTest() { game_.Step(2); }
  ~ActorsTest() override { EXPECT_TRUE(HasErrors(game_, 0)); }

  // The level number has to be set before the scene is loaded. The controller is read only after
  // the steps, so references from an earlier call belong to the previous level's scene.
  ControlOfPl& Enter(int level) {
    LevelDataManager::Instance().SetCurrentLevel(level);
    Scene::Load("Level");
    game_.Step(3);
    return *ControlOfPl::Instance();
  }

  // The corners of what an object at the scene's root draws, in screen units.
  static std::vector<Vec2> Drawn(const Object& object) {
    Painter painter;
    std::vector<Vec2> corners;
    for (const Vertex& vertex : painter.Paint(object).vertices) {
      // Only a vertex with all four channels at zero counts as unseen.
      if (vertex.color != Color32{0, 0, 0, 0}) corners.push_back(vertex.position);
    }
    return corners;
  }

  HeadlessGame game_{{.save = {{"open_level_count", 173}}}};
};

TEST_F(ActorsTest, AnEffectIsSeenAndHasFadedByTheTimeTheRulesRemoveIt) {
  Enter(5);
  const std::pair<const char*, double> lifetimes[] = {
      {"UseSlow", 6}, {"ParticleUseStop", 1}, {"UseBackMove", 2}, {"ParticleIce", 2}};
  for (const auto& [name, seconds] : lifetimes) {
    const Object& effect = Instantiate(name, Scene::Root());
    game_.RunFor(0.2);
    EXPECT_FALSE(Drawn(effect).empty()) << name;
    // 0.2 seconds have already passed, so this ends one frame after the lifetime: UseSlow runs 5.8
    // seconds more and a frame.
    game_.RunFor(seconds - 0.2 + HeadlessRun::kFrameSeconds);
    EXPECT_TRUE(Drawn(effect).empty()) << name;
  }
}

TEST_F(ActorsTest, ARemovalLeavesNothingBehindWhileItLingers) {
  MainStart& chain = *Enter(5).SetOfLines[0];
  ASSERT_TRUE(game_.RunUntil([] { return ControlOfPl::Instance()->HasRolledIn(); }, 20));
  chain.CreateDestroyBall(chain.Ball(0));
  const Ref<Object> removal = Scene::Find("Removal");
  game_.RunFor(0.1);
  EXPECT_FALSE(Drawn(*removal).empty());
  game_.RunFor(1);
  EXPECT_TRUE(Drawn(*removal).empty());
}

TEST_F(ActorsTest, OnlyAPathThatStartsOnScreenShowsAnEntrance) {
  // Each row holds the level, then whether its first and its second entrance are drawn.
  const std::array<int, 3> cases[] = {{1, false, false}, {12, false, false}, {27, true, false}, {24, true, true}};
  for (const auto& [level, first, second] : cases) {
    const ControlOfPl& controller = Enter(level);
    EXPECT_EQ(!Drawn(*controller.startPos).empty(), first) << level;
    EXPECT_EQ(!Drawn(*controller.startPos2).empty(), second) << level;
  }
}

TEST_F(ActorsTest, TheLidCoversTheHoleAndSlidesUpWithoutLeavingIt) {
  FinishPoint& hole = *Enter(5).SetOfLines[0]->finishPoint;
  hole.GetObject().SetPosition({0, 0});
  const Object& lid = hole.GetObject().FindInChildren<HoleLid>()->GetObject();
  // The lid's siblings are switched off so that their corners cannot be taken for the lid's.
  for (int i = 0; i < lid.Parent()->ChildCount(); ++i) lid.Parent()->Child(i).SetActive(i == lid.SiblingIndex());

  const auto lowerEdge = [&](float progress) {
    hole.SetProgress(progress);
    float depth = -HoleLid::kRadius;
    for (const Vec2 corner : Drawn(hole.GetObject())) {
      // The hole stands at the world's origin, which is drawn at the middle of the screen.
      const Vec2 fromCentre = corner - kScreenSize / 2.0f;
      EXPECT_LE(glm::length(fromCentre), HoleLid::kRadius + 0.1f);
      depth = std::max(depth, fromCentre.y);
    }
    // The lowest corner as a share of the radius, with y growing downwards: 1 is the bottom of the
    // hole, 0 its centre and -1 its top.
    return depth / HoleLid::kRadius;
  };
  EXPECT_NEAR(lowerEdge(0), 1, 0.01);
  EXPECT_NEAR(lowerEdge(0.5f), 0, 0.2);
  EXPECT_LT(lowerEdge(1), -0.6);
}

}  // namespace
