#include "tests/ui/ScreenTest.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Scene.h"
#include "engine/draw/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/Stored.h"
#include "foundation/text/MultiLanguage.h"
#include "gameplay/controller/ControlOfPl.h"
#include "tests/support/TestRun.h"
#include "ui/manager/UIManager.h"

namespace {

template <typename T>
std::vector<Ref<T>> Shown() {
  const auto top = UIManager::Instance().TopPanel();
  std::vector<Ref<T>> found;
  (top ? top->GetObject() : Scene::Root()).CollectActive(found);
  return found;
}

bool Says(const Object& object, std::string_view words) {
  std::vector<Ref<Text>> texts;
  object.CollectActive(texts);
  return std::ranges::any_of(texts, [words](Ref<Text> text) { return text->GetText() == words; });
}

}  // namespace

PrefMap ScreenTest::AtLevel(int level, PrefMap more) {
  more.insert({{"open_level_count", level}, {stored::Key("level_star_collected_", level - 1), 1}, {"new_piggy0", 1}});
  return more;
}

void ScreenTest::Start(PrefMap save, bool standIns) {
  if (game) TearDown();
  game.emplace(HeadlessOptions{.run = {.developerKeys = true}, .save = std::move(save), .standIns = standIns});
  game->Step();
}

void ScreenTest::StartLevel(PrefMap save) {
  Start(std::move(save));
  game->RunFor(1);
  TapNamed("Play");
  AwaitRollIn();
}

void ScreenTest::AwaitRollIn() {
  const auto rolledIn = [] { return ControlOfPl::Instance() && ControlOfPl::Instance()->isUserCanThrowBall; };
  if (!game->RunUntil(rolledIn, 30)) throw std::runtime_error("the level has not begun");
  game->RunFor(kSettle);
}

void ScreenTest::TearDown() {
  if (!game) return;
  EXPECT_TRUE(HasErrors(*game, 0));
}

void ScreenTest::Tap(TextId caption) {
  const std::string words = MultiLanguage::GetLanguageStringById(caption);
  for (const Ref<Button> button : Shown<Button>()) {
    if (Says(button->GetObject(), words)) return Tap(button->GetObject());
  }
  throw std::runtime_error("no button says \"" + words + "\"");
}

void ScreenTest::TapNamed(std::string_view objectName) {
  for (const Ref<Button> button : Shown<Button>()) {
    if (button->GetObject().Name() == objectName) return Tap(button->GetObject());
  }
  throw std::runtime_error("no button is named \"" + std::string(objectName) + "\"");
}

void ScreenTest::Tap(const Object& object) { game->Tap(Camera::WorldToScreen(object.Position())); }

bool ScreenTest::Shows(std::string_view text) const {
  return std::ranges::any_of(Shown<Text>(), [text](Ref<Text> shown) { return shown->GetText() == text; });
}

bool ScreenTest::Shows(TextId text) const { return Shows(MultiLanguage::GetLanguageStringById(text)); }

void ScreenTest::Open(UIPanelType panel) {
  UIManager::Instance().OpenPanel(panel);
  game->RunFor(kSettle);
}

std::string ScreenTest::Top() {
  const auto top = UIManager::Instance().TopPanel();
  return top ? top->GetObject().Name() : "";
}

bool ScreenTest::AwaitPanel(std::string_view name, double limitSeconds) {
  if (!game->RunUntil([name] { return Top() == name; }, limitSeconds)) return false;
  game->RunFor(kSettle);
  return true;
}

int ScreenTest::Played(std::string_view sound) const { return game->audio.Played("Sound/" + std::string(sound)); }
