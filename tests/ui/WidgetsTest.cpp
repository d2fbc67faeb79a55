/*
 * Tests small widgets and the crediting of rewards by calling them directly, without taps. Each
 * test starts a game only to have a scene, saved values and a recording host, then adds its own
 * objects or calls and checks the result.
 */
#include "engine/core/Scene.h"
#include "engine/services/Prefs.h"
#include "foundation/player/LivesModel.h"
#include "tests/ui/ScreenTest.h"
#include "ui/widgets/GameItems.h"
#include "ui/widgets/GradientText.h"
#include "ui/widgets/OnlyOneGuide.h"

namespace {

using WidgetsTest = ScreenTest;

TEST_F(WidgetsTest, EachRewardIsCreditedAndReportedUnderTheHostsName) {
  Start(AtLevel(5));
  // Makes room for the life that the table gives back.
  LivesModel::Instance().SubtracALife();
  const struct {
    GameItem item;
    int count;
    const char* key;
    std::vector<std::string> calls;
  } kCases[] = {
      {GameItem::Gems, 50, "gems_count", {"onReward coins 50"}},
      {GameItem::Coins, 200, "gold_count", {"onReward coins 200"}},
      {GameItem::Lives, 1, "current_lives", {"onReward lives 1"}},
      {GameItem::Points, 5, "points_count", {}},
      {GameItem::Boost2, 3, "booster_count_Boost2", {"onReward tool2 3"}},
  };
  for (const auto& reward : kCases) {
    const int before = Prefs::GetInt(reward.key);
    // Cleared for each reward, so the comparison below also catches an extra call.
    game->host.calls.clear();
    GameItems::AddItem(reward.item, reward.count);
    EXPECT_EQ(Prefs::GetInt(reward.key), before + reward.count) << reward.key;
    EXPECT_EQ(game->host.calls, reward.calls);
  }
}

TEST_F(WidgetsTest, OneHintShowsAtATimeAndOneThatIsDestroyedFreesTheSlot) {
  Start(AtLevel(5));
  auto& first = Scene::Root().AddChild("First").SetActive(false).Add<OnlyOneGuide>();
  auto& second = Scene::Root().AddChild("Second").SetActive(false).Add<OnlyOneGuide>();
  first.Show();
  // Hiding a hint that does not hold the slot must not free it for others, so the Show that
  // follows has no effect.
  second.Hide();
  second.Show();
  EXPECT_FALSE(second.GetObject().IsActive());

  // The first hint was never hidden, so only its destruction can have freed the slot.
  Destroy(first.GetObject());
  game->Step();
  second.Show();
  EXPECT_TRUE(second.GetObject().IsActive());
}

TEST_F(WidgetsTest, AGradientPaintsTheUpperAndLowerEdgeOfEveryGlyph) {
  Start(AtLevel(5));
  Object& label = Scene::Root().AddChild("Label");
  label.Add<Text>(TextStyle{}, Vec2(100));
  // The red of 2 is beyond the range and must be held at 255, while the green of 0.5 becomes 127.5
  // and is cut to 127.
  auto& gradient = label.Add<GradientText>(Color{2, 0.5f, 0, 1}, kBlack);
  std::vector<Vertex> vertices;
  for (int glyph = 0; glyph < 2; ++glyph) {
    const auto quad = QuadVertices({{{0, 1}, {1, 1}, {1, 0}, {0, 0}}}, {}, {9, 9, 9, 9});
    vertices.insert(vertices.end(), quad.begin(), quad.end());
  }
  gradient.ModifyMesh(vertices);
  for (const Vertex& vertex : vertices) {
    EXPECT_EQ(vertex.color, vertex.position.y > 0 ? (Color32{255, 127, 0, 255}) : (Color32{0, 0, 0, 255}));
  }
}

}  // namespace
