#include <gtest/gtest.h>

#include "app/HeadlessGame.h"
#include "engine/core/Scene.h"
#include "platform/video/Letterbox.h"
#include "tests/support/Folders.h"

namespace {

// Next to play is level 5, which has no lesson, and nothing pops up on arrival.
const PrefMap kAtLevelFive{{"open_level_count", 5}, {"level_star_collected_4", 1}, {"new_piggy0", 1}};
constexpr Vec2 kPlayButton{640, 585};
constexpr Vec2 kAbove{640, 120};

struct Shot {
  Picture picture;
  int errors;
};

// From the home screen into the level and, once the chains have rolled in, one shot aimed by a drag. The window is
// taller than the screen.
Shot PlayOneShot(std::uint64_t seed) {
  HeadlessGame game({.run = {.seed = seed}, .save = kAtLevelFive, .windowSize = {1000, 900}, .standIns = false});
  game.RunFor(1);
  game.Tap(kPlayButton);
  game.RunFor(8);
  game.Press(kAbove + Vec2(-200, 0));
  game.Step();
  game.Move(kAbove);
  game.Step();
  game.Release(kAbove);
  game.RunFor(1.5);
  return {game.Photograph(), game.ErrorCount()};
}

std::array<int, 3> PixelAt(const Picture& picture, int x, int y) {
  const auto pixel = picture.rgba.begin() + (y * picture.width + x) * 4;
  return {pixel[0], pixel[1], pixel[2]};
}

TEST(HeadlessGame, TheSameSeedAndInputPlayTheSameGame) {
  const Shot first = PlayOneShot(7);
  const Shot again = PlayOneShot(7);
  const Shot other = PlayOneShot(8);
  EXPECT_EQ(first.errors + again.errors + other.errors, 0);
  EXPECT_TRUE(first.picture.rgba == again.picture.rgba);
  EXPECT_FALSE(first.picture.rgba == other.picture.rgba);
}

TEST(HeadlessGame, IsRestartedOverItsStoreAndPhotographedWholeBetweenBars) {
  const TemporaryFolder folder;
  HeadlessGame game({.save = kAtLevelFive, .dataFolder = folder.Path(), .windowSize = {1000, 900}});
  game.RunFor(1);
  game.Tap(kPlayButton);
  game.RunFor(1);
  ASSERT_EQ(Scene::Name(), "Level");
  game.Restart();
  game.RunFor(1);
  EXPECT_EQ(Scene::Name(), "Menu");
  EXPECT_EQ(std::get<std::int64_t>(game.Saved().at("open_level_count")), 5);

  // 1000 × 900 shows the screen at 1000 × 563, between bars of 168 and 169 rows.
  const Picture picture = game.Photograph();
  ASSERT_EQ(picture.width, 1000);
  ASSERT_EQ(picture.height, 900);
  const std::array<int, 3> bar{kBarColor.r, kBarColor.g, kBarColor.b};
  for (const int row : {0, 166, 732, 899}) EXPECT_EQ(PixelAt(picture, 500, row), bar) << row;
  for (const int row : {170, 450, 728}) EXPECT_NE(PixelAt(picture, 500, row), bar) << row;
  EXPECT_EQ(game.ErrorCount(), 0);
}

}  // namespace
