/*
 * Prepares saves and finds and taps what is on the screen. Buttons are looked for in the front
 * object alone, so one behind an open panel is not found. Callers must expect an empty Ref when
 * nothing matches.
 */
#include "tools/playtest/Screens.h"

#include <algorithm>

#include "engine/draw/Camera.h"
#include "engine/ui/Text.h"
#include "foundation/Stored.h"
#include "foundation/text/MultiLanguage.h"
#include "ui/level/Guide.h"
#include "ui/manager/UIManager.h"

namespace playtest {
namespace {

// What the game leaves under "has_run" once it has set up its first run.
constexpr int kFirstStartDone = 1200;

template <typename Test>
Ref<Button> FindButton(Test test) {
  // The first match wins if several buttons pass the test.
  for (const Ref<Button> button : ShownInFront<Button>()) {
    if (test(button->GetObject())) return button;
  }
  return {};
}

}  // namespace

PrefMap SaveAtLevel(int level, PrefMap more) {
  // Keys already in `more` keep their values, as insert does not overwrite. For level 5 the star
  // key is built with 4, the level before.
  more.insert({{"open_level_count", level}, {stored::Key("level_star_collected_", level - 1), 1}, {"new_piggy0", 1}});
  return more;
}

PrefMap AfterFirstStart(PrefMap more) {
  more.insert({"has_run", kFirstStartDone});
  return more;
}

std::string TopPanel() {
  const Ref<UIBasePanel> top = UIManager::Instance().TopPanel();
  return top ? top->GetObject().Name() : "";
}

bool IsLessonShown() { return Guide::Instance() && Guide::Instance()->IsValid(); }

Object& FrontObject() {
  const Ref<UIBasePanel> top = UIManager::Instance().TopPanel();
  return top ? top->GetObject() : Scene::Root();
}

bool Says(const Object& object, std::string_view words) {
  std::vector<Ref<Text>> texts;
  object.CollectActive(texts);
  return std::ranges::any_of(texts, [words](Ref<Text> text) { return text->GetText() == words; });
}

Ref<Button> ButtonSaying(TextId caption) {
  // Looked up at each call, so the caption is compared in the game's own language.
  const std::string words = MultiLanguage::GetLanguageStringById(caption);
  return FindButton([&](const Object& button) { return Says(button, words); });
}

Ref<Button> ButtonNamed(std::string_view name) {
  return FindButton([name](const Object& button) { return button.Name() == name; });
}

void TapOn(HeadlessGame& game, const Object& object) { game.Tap(Camera::WorldToScreen(object.Position())); }

bool EnterLevel(HeadlessGame& game) {
  constexpr int kAttempts = 20;
  constexpr double kPatience = 0.4;
  game.Step();
  // Each attempt taps one button: Close while a panel is in the way, otherwise Play. If neither is
  // there yet, the attempt only waits. With no pause before the first, 20 attempts wait 19 times
  // 0.4, or 7.6 seconds.
  for (int attempt = 0; attempt < kAttempts && Scene::Name() != "Level"; ++attempt) {
    if (attempt > 0) game.RunFor(kPatience);
    if (const Ref<Button> button = ButtonNamed(TopPanel().empty() ? "Play" : "Close")) TapOn(game, button->GetObject());
  }
  return Scene::Name() == "Level";
}

}  // namespace playtest
