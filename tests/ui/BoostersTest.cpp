/*
 * Plays levels through the real screens and checks what the booster buttons spend, draw and sell.
 * StartWithStock gives every booster the same count before a level is entered, and the tests then
 * tap buttons by name and compare the stock, the calls that reached the host and the panel on top.
 * DrawnFrom looks at the drawn frame itself, to tell coloured buttons from grey ones.
 */
#include "engine/core/Templates.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Sprite.h"
#include "foundation/player/BoosterModel.h"
#include "gameplay/controller/ControlOfPl.h"
#include "scenes/display/BoosterButton.h"
#include "tests/ui/ScreenTest.h"
#include "ui/boosters/BoosterItem.h"

namespace {

using enum BoosterType;

class BoostersTest : public ScreenTest {
 protected:
  void StartWithStock(int level, int stock) {
    Start(AtLevel(level));
    // ChangeCount takes a difference: with 3 in stock and 2 wanted, it is given -1.
    for (const BoosterType type : kBoosterTypes) BoosterModel::Instance().ChangeCount(type, stock - Stock(type), false);
    game->RunFor(1);
    TapNamed("Play");
    game->Step(2);
  }
  static int Stock(BoosterType type) { return BoosterModel::Instance().GetCount(type); }
};

// The colour of each quad of the frame that shows the sprite.
std::vector<Color32> DrawnFrom(const DrawList& frame, const SpriteData& sprite) {
  std::vector<Color32> colours;
  for (const DrawList::Batch& batch : frame.batches) {
    if (batch.texture != sprite.texture.get()) continue;
    // A quad's first triangle begins at its upper left corner, its second at the lower right.
    for (std::size_t i = batch.first; i < batch.first + batch.count; i += 3) {
      // Sprites can share a texture, so the corner of its area tells them apart. With steps of
      // three vertices only the first triangle of a quad can match, and each quad counts once.
      if (frame.vertices[i].uv == sprite.uv.min) colours.push_back(frame.vertices[i].color);
    }
  }
  return colours;
}

TEST_F(BoostersTest, ATapUsesOneOfAnUnlockedBoosterAndFiresNoBall) {
  StartWithStock(12, 2);
  AwaitRollIn();
  TapNamed("Boost0");
  EXPECT_EQ(ControlOfPl::Instance()->MoveBall->ballType, BallType::Corlorful);
  TapNamed("Boost2");
  TapNamed("Boost3");  // unlocked by winning this level
  game->RunFor(kSettle);

  // Boost0 and Boost2 went from 2 to 1. Boost1 was not tapped, and the locked Boost3 kept its 2.
  EXPECT_EQ((std::array{Stock(Boost0), Stock(Boost1), Stock(Boost2), Stock(Boost3)}), (std::array{1, 2, 1, 2}));
  EXPECT_EQ(game->host.Called("onUse tool2 1"), 1);
  // A tap on a button must not also count as a shot at the field.
  EXPECT_EQ(Played("throw_ball"), 0);
}

TEST_F(BoostersTest, TheOpeningRollTakesNoSpeedBoosterButKeepsABall) {
  StartWithStock(14, 2);
  for (const char* button : {"Boost0", "Boost1", "Boost2", "Boost3"}) TapNamed(button);
  // Proves that the taps above came while the balls were still rolling in; otherwise the counts
  // below would show nothing.
  ASSERT_FALSE(ControlOfPl::Instance()->HasRolledIn());
  EXPECT_EQ((std::array{Stock(Boost0), Stock(Boost1), Stock(Boost2), Stock(Boost3)}), (std::array{1, 2, 2, 2}));
  AwaitRollIn();
  // The ball that Boost0 gave during the roll is still there after it.
  EXPECT_EQ(ControlOfPl::Instance()->MoveBall->ballType, BallType::Corlorful);
}

TEST_F(BoostersTest, ALockedButtonIsGreyButItsIconKeepsItsColours) {
  StartWithStock(7, 2);  // the first two are open
  AwaitRollIn();
  const DrawList& frame = game->Draw();
  const SpriteData& face = Sprite("ui/booster-button").Data();
  // Each open button draws one coloured face, and each locked one draws the grey sprite instead.
  EXPECT_EQ(DrawnFrom(frame, face).size(), 2);
  EXPECT_EQ(DrawnFrom(frame, *face.grey).size(), kBoosterCount - 2);
  for (int i = 0; i < kBoosterCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Named("Boost" + std::to_string(i)).Get<Button>().interactable, i < 2);
    // One entry of the default colour: the icon is drawn once and untinted, on locked buttons too.
    EXPECT_EQ(DrawnFrom(frame, Sprite("ui/booster-" + std::to_string(i) + "-small").Data()), std::vector{Color32()});
  }
}

TEST_F(BoostersTest, AButtonOutsideALevelNeitherSpendsNorOffers) {
  Start(AtLevel(12));
  Object& canvas = *Scene::Root().FindChild("Canvas");
  // One booster in stock, which could be spent, and one without, which could open the shop.
  for (const auto& [type, stock] : {std::pair{Boost0, 2}, {Boost1, 0}}) {
    BoosterModel::Instance().ChangeCount(type, stock - Stock(type), false);
    Object& button = Instantiate(
        [type = type](Object& parent) -> Object& {
          return BuildBoosterButton(parent, type, {0, 40});
        },
        canvas);
    // Set before the first step, so that the button never acts as one inside a level.
    button.Get<BoosterItem>().isInGameUse = false;
    game->Step();
    TapNamed("Boost" + std::to_string(static_cast<int>(type)));
    game->RunFor(kSettle);
    EXPECT_EQ(Stock(type), stock);
    EXPECT_EQ(Top(), "");
    Destroy(button);
  }
  EXPECT_EQ(game->host.Called("onUse tool0 1"), 0);
}

TEST_F(BoostersTest, AnEmptyBoosterOffersItsPacks) {
  StartWithStock(14, 0);
  AwaitRollIn();
  TapNamed("Boost2");
  ASSERT_TRUE(AwaitPanel("UIBoosterBuy"));
  EXPECT_TRUE(Shows(TextId::Stop));

  // One gem short of the single pack's 90, so the tap leads to the store and buys nothing.
  SetGems(89);
  TapNamed("Pack1");
  ASSERT_TRUE(AwaitPanel("UIStore"));
  EXPECT_EQ(Stock(Boost2), 0);
  TapNamed("Close");

  for (const auto& [count, price] : {std::pair{1, 90}, {3, 220}, {10, 630}}) {
    SCOPED_TRACE(count);
    // The offer comes back after the store closes and after each purchase, so each round starts
    // from it.
    ASSERT_TRUE(AwaitPanel("UIBoosterBuy"));
    EXPECT_TRUE(Shows(std::to_string(price)));
    // Set afresh each round, so that only this pack's price is missing afterwards: 2000 - 220 =
    // 1780 for three.
    SetGems(2000);
    const Object& pack = Named("Pack" + std::to_string(count));
    Tap(pack);
    // The second tap must not buy again; the gems and the host's calls both show a single
    // purchase.
    Tap(pack);
    EXPECT_EQ(Gems(), 2000 - price);
    EXPECT_TRUE(Shows("You have got " + std::to_string(count) + " Stop"));
    EXPECT_EQ(game->host.Called("onExchange tool2 " + std::to_string(count)), 1);
  }
  ASSERT_TRUE(AwaitPanel("UIBoosterBuy"));
  TapNamed("Close");
  ASSERT_TRUE(AwaitPanel(""));
  // The three purchases add up: 1 + 3 + 10 = 14.
  EXPECT_TRUE(playtest::Says(Named("Boost2"), "14"));
}

TEST_F(BoostersTest, ABoughtBoosterGlowsUntilItIsUsedUp) {
  StartWithStock(14, 0);
  AwaitRollIn();
  // The item sits on the parent of the tappable button, and the reference is kept while panels
  // open and close over it.
  const BoosterItem& item = Named("Boost0").Parent()->Get<BoosterItem>();
  EXPECT_FALSE(item.objUIMask->IsActive());
  // Just enough for one booster, so that a single use empties the stock again.
  SetGems(90);
  TapNamed("Boost0");
  ASSERT_TRUE(AwaitPanel("UIBoosterBuy"));
  TapNamed("Pack1");
  ASSERT_TRUE(AwaitPanel("UIBoosterBuy"));
  TapNamed("Close");
  ASSERT_TRUE(AwaitPanel(""));
  EXPECT_TRUE(item.objUIMask->IsActive());

  // This tap spends the only one: the glow goes and the mark for an empty stock appears.
  TapNamed("Boost0");
  EXPECT_FALSE(item.objUIMask->IsActive());
  EXPECT_TRUE(item.noBoooster->IsActive());
}

}  // namespace
