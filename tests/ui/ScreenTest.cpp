/*
 * Drives a headless game for the screen tests. Start creates the game, the other helpers act on it
 * through taps or direct calls, several of them running frames until the screen settles, and
 * TearDown checks its errors. Start or StartLevel must come first, since the helpers use the
 * optional game without testing it.
 */
#include "tests/ui/ScreenTest.h"

#include <stdexcept>

#include "foundation/player/DataManager.h"
#include "foundation/text/MultiLanguage.h"
#include "gameplay/controller/ControlOfPl.h"
#include "tests/support/TestRun.h"
#include "ui/manager/UIManager.h"

void ScreenTest::Start(PrefMap save, bool standIns) {
  // A test may start several games. emplace destroys the previous one, so its errors are checked
  // here; the framework's own TearDown sees only the last.
  if (game) TearDown();
  game.emplace(HeadlessOptions{.run = {.developerKeys = developerKeys}, .save = std::move(save), .standIns = standIns});
  game->Step();
}

void ScreenTest::StartLevel(PrefMap save) {
  Start(std::move(save));
  game->RunFor(1);
  TapNamed("Play");
  AwaitRollIn();
}

void ScreenTest::AwaitRollIn() {
  // The controller may not exist yet, so it is tested before its flag is read.
  const auto rolledIn = [] { return ControlOfPl::Instance() && ControlOfPl::Instance()->isUserCanThrowBall; };
  if (!game->RunUntil(rolledIn, 30)) throw std::runtime_error("the level has not begun");
  game->RunFor(kSettle);
}

void ScreenTest::Quit() {
  TapNamed("Pause");
  game->RunFor(kSettle);
  Tap(TextId::Menu);
  game->RunFor(kSettle);
}

void ScreenTest::TearDown() {
  if (!game) return;
  EXPECT_TRUE(HasErrors(*game, 0));
}

void ScreenTest::Tap(TextId caption) {
  const Ref<Button> button = playtest::ButtonSaying(caption);
  if (!button) throw std::runtime_error("no button says " + MultiLanguage::GetLanguageStringById(caption));
  Tap(button->GetObject());
}

Object& ScreenTest::Named(std::string_view buttonName) {
  const Ref<Button> button = playtest::ButtonNamed(buttonName);
  if (!button) throw std::runtime_error("no button is named " + std::string(buttonName));
  return button->GetObject();
}

bool ScreenTest::Shows(TextId text) const { return Shows(MultiLanguage::GetLanguageStringById(text)); }

void ScreenTest::Open(UIPanelType panel) {
  UIManager::Instance().OpenPanel(panel);
  game->RunFor(kSettle);
}

bool ScreenTest::AwaitPanel(std::string_view name, double limitSeconds) {
  // An empty name waits until no panel is open. Only a panel that came is given time to settle.
  if (!game->RunUntil([name] { return Top() == name; }, limitSeconds)) return false;
  game->RunFor(kSettle);
  return true;
}

int ScreenTest::Played(std::string_view sound) const { return game->audio.Played("Sound/" + std::string(sound)); }

int ScreenTest::Gems() { return DataManager::Instance().GetGemsCount(); }

// ChangeGemsCount takes a difference: with 310 gems held, SetGems(5) passes -305.
void ScreenTest::SetGems(int gems) { DataManager::Instance().ChangeGemsCount(gems - Gems()); }
