/*
 * Turns a short row of letters into level files, runs the real game on them and reads the chain
 * back as the same letters. Enter writes the files and enters the level, and Start goes on from
 * there until the row stands in the middle of the screen and the shooter is ready. Fire, TapAt,
 * AwaitPanel and Lose then act on that running game, so they need one of the two to have been
 * called first.
 */
#include "tests/gameplay/LevelTest.h"

#include "engine/draw/Camera.h"
#include "foundation/level/LevelDataManager.h"
#include "foundation/level/LevelFile.h"
#include "gameplay/shot/ThrowBall.h"
#include "tests/support/TestRun.h"
#include "tools/playtest/Screens.h"

namespace {

// A letter's position is its colour index and its value in the level script, so the order matters:
// y is 2, S is 6 and F is 7.
constexpr std::string_view kBalls = "rbygvoSF";

std::string Element(const std::string& name, const std::string& text) {
  return "<" + name + ">" + text + "</" + name + ">";
}

// Writes a row as script lists, one entry for each ball: "yr*" gives a LevelData of 2,100 and then
// the closing zeros. A mark belongs to the ball before it, so a row must not begin with one.
std::string RowElements(std::string_view row) {
  struct Ball {
    int cell = 0;
    int bird = 0;
    int keyOrLock = 0;
  };
  std::vector<Ball> balls;
  for (const char letter : row) {
    if (const auto kind = kBalls.find(letter); kind != std::string_view::npos)
      balls.push_back({static_cast<int>(kind)});
    // A ball's own letter passes through these lines too and adds 0.
    balls.back().cell += letter == '*' ? 100 : letter == '#' ? 300 : 0;
    balls.back().bird += letter == '^';
    balls.back().keyOrLock += letter == '!' ? 1 : letter == '?' ? 2 : 0;
  }
  const auto list = [&](int Ball::*field) {
    std::string items;
    for (const Ball& ball : balls) items += std::to_string(ball.*field) + ",";
    return items + "0,0,0,0,0";
  };
  std::string xml = Element("LevelData", list(&Ball::cell)) + Element("BirdData", list(&Ball::bird)) +
                    Element("KeyLockData", list(&Ball::keyOrLock));
  // Both chains get the same row, even where only one is in use. The whole row comes out in the
  // opening roll, and the speed after it is so low that the balls all but stand still.
  for (const std::string chain : {"1", "2"}) {
    const std::string count = std::to_string(balls.size());
    xml += Element("BallCount" + chain, count) + Element("StartBallCount" + chain, count) +
           Element("ColorCount" + chain, "6") + Element("Speed" + chain, "0.001") +
           Element("StartSpeed" + chain, "1.2");
  }
  return xml;
}

}  // namespace

void LevelTest::Enter(std::string_view row, const Setup& setup) {
  // A test may enter several levels, and each game has to be checked before the next one replaces
  // it.
  TearDown();
  game.emplace(HeadlessOptions{.save = playtest::SaveAtLevel(setup.level, {{"has_run", 1200}, {"gems_count", 1000}}),
                               .standIns = false});
  auto& files = game->files.replacedResources;
  // The setup's elements come ahead of the row's own, which lets them override elements of the
  // same name.
  files["Map/level" + LevelDigits(setup.level) + ".xml"] =
      Element("Root", setup.elements + RowElements(row) + Element("LineCount", setup.twoChains ? "2" : "1") +
                          Element("IceLayers", "1") + Element("PlayerBase", "0,0"));
  files["Content/LevelContent" + LevelDigits(setup.level) + ".xml"] =
      R"(<LevelContent world="meadow" layout="test"><Path interval="0.1">-9.8,3 -4,3 2,3 8,3</Path>)" +
      std::string(setup.twoChains ? R"(<Path interval="0.1">-9.8,-3 -4,-3 2,-3 8,-3</Path>)" : "") + setup.content +
      "</LevelContent>";
  ASSERT_TRUE(playtest::EnterLevel(*game));
  // Bonuses would appear on balls by themselves and disturb the scores; a test that wants them
  // turns this off again.
  BonuseCenter::Instance()->stopCreate = true;
}

void LevelTest::Start(std::string_view row, const Setup& setup) {
  Enter(row, setup);
  ASSERT_TRUE(game->RunUntil([] { return Controller().isUserCanThrowBall; }));
  for (const Ref<MainStart> chain : Controller().SetOfLines) {
    // Slides the whole chain so that its middle ball stands at point 100: from point 60 it moves
    // 40, from 110 it moves back 10.
    chain->OnlyMove(chain->Count() - 1, static_cast<float>(100 - chain->Ball(chain->Count() / 2).c), -1, 0);
  }
  game->Step(2);
}

void LevelTest::TearDown() {
  if (!game) return;
  // The game stays in place, so calling this twice only checks it twice.
  EXPECT_TRUE(HasErrors(*game, 0));
}

// Marks are added in a fixed order, so an expected row has to use it too: "r^!" and not "r!^".
// Several layers of ice still give one star.
std::string LevelTest::Row(int chain) {
  std::string row;
  for (const Ref<BallControl> ball : Chain(chain).Balls()) {
    row += ball->ballType == BallType::StoneBall  ? 'S'
           : ball->ballType == BallType::BurnBall ? 'F'
                                                  : kBalls[ball->Index()];
    if (ball->IceLayerCount() > 0) row += '*';
    if (ball->HasBird()) row += '^';
    if (ball->HasWeb()) row += '#';
    if (ball->HasKey()) row += '!';
    if (ball->HasLock()) row += '?';
  }
  return row;
}

int LevelTest::Score() { return LevelDataManager::Instance().CurrentScore(); }

void LevelTest::SetSpeed(float speed) {
  // The saved speed is what a chain returns to after a speed effect, so both have to change.
  for (const Ref<MainStart> chain : Controller().SetOfLines) chain->BaseSpeed = chain->saveBaseSpeed = speed;
}

void LevelTest::Fire(char color, int ball, float side) {
  ASSERT_TRUE(game->RunUntil([] { return Controller().isUserCanThrowBall; }));
  TapAt(Chain().Ball(ball).GetObject().Position() + Vec2(side, 0));
  game->Step();
  const Ref<ThrowBall> shot = Controller().LastBall;
  // The shot is recoloured once it is in the air, whatever was loaded. A letter outside the list,
  // such as a space, leaves it alone, as booster shots need.
  if (const auto index = kBalls.find(color); index != std::string_view::npos) {
    auto& fired = shot->GetObject().Get<BallControl>();
    fired.SetIndex(static_cast<int>(index));
    fired.matchColor = Chain().SetOfColors[index];
  }
  // A shot that has been destroyed also ends the wait.
  ASSERT_TRUE(game->RunUntil([shot] { return !shot || !shot->IsFlying(); }));
}

void LevelTest::FireAndSettle(char color, int ball) {
  Fire(color, ball);
  game->RunFor(2.5);
}

void LevelTest::TapAt(Vec2 worldPoint) { game->Tap(Camera::WorldToScreen(worldPoint)); }

bool LevelTest::AwaitPanel(std::string_view name, double limitSeconds) {
  return game->RunUntil([name] { return playtest::TopPanel() == name; }, limitSeconds);
}

void LevelTest::Lose() {
  // The saved speed is left as it was, so a continue still finds the chain's normal one.
  Chain().BaseSpeed = 1;
  ASSERT_TRUE(AwaitPanel("UIAddMovesAndBoosters"));
  game->RunFor(0.5);
}
