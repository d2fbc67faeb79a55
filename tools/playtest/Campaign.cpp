#include "tools/playtest/Campaign.h"

#include "foundation/level/LevelDataManager.h"
#include "foundation/text/MultiLanguage.h"
#include "tools/playtest/LevelPlay.h"
#include "tools/playtest/Screens.h"
#include "tools/playtest/StuckWatch.h"

namespace playtest {
namespace {

// Panels are given time to open before a tap, and a player's taps on the screens are this far apart.
constexpr int kFramesBetweenTaps = 20;
// When no life is left, one comes back in half an hour.
constexpr double kLifeComesBack = 30 * 60 + 1;
// No room, scene or panel of the whole campaign should need more.
constexpr int kMostTaps = 40'000;

// What a player who takes everything free taps on the top panel: a reward first, then the way on, else the way out.
// The piggy bank's savings are for sale.
Ref<Button> WhatToTake() {
  if (TopPanel() == "UIPiggyBank") return ButtonNamed("Close");
  for (const TextId caption : {TextId::Claim, TextId::Collect, TextId::Open, TextId::Continue, TextId::Ok}) {
    if (const Ref<Button> button = ButtonSaying(caption)) return button;
  }
  if (TopPanel() == "UIFailed") return ButtonSaying(TextId::Retry);
  return ButtonNamed("Close");
}

// The home screen's own buttons: a chest ready to open, else the level.
Ref<Button> WhatToTapAtHome() {
  for (const std::string_view medallion : {"OpenStarChest", "OpenLevelChest"}) {
    if (const Ref<Button> button = ButtonNamed(medallion)) return button;
  }
  return ButtonNamed("Play");
}

void TapIfShown(HeadlessGame& game, Ref<Button> button) {
  if (button) TapOn(game, button->GetObject());
}

bool IsAtTheEnd() {
  return TopPanel() == "UITips" && Says(FrontObject(), MultiLanguage::GetLanguageStringById(TextId::MoreLevelsSoon));
}

// A loss is given up, and the level played again.
void TapOnScreens(HeadlessGame& game) {
  const std::string top = TopPanel();
  if (top == "UIAddMovesAndBoosters") {
    for (int tap = 0; tap < 2; ++tap) TapIfShown(game, ButtonSaying(TextId::GiveUp));
  } else if (top == "UILives") {
    TapIfShown(game, ButtonNamed("Close"));
    game.RunFor(kLifeComesBack);
  } else {
    TapIfShown(game, top.empty() ? WhatToTapAtHome() : WhatToTake());
  }
}

}  // namespace

Report Campaign(int seed) {
  HeadlessGame game({.run = {.seed = static_cast<std::uint64_t>(seed)}});
  Player player(Skill::Skilled, ~static_cast<std::uint64_t>(seed));
  StuckWatch watch;
  std::pair<int, int> playing;  // the level and its attempt
  bool ended = false;
  game.Step();
  for (int taps = 0, wait = 0; taps < kMostTaps && !ended && !watch.IsStuck(); game.Step()) {
    // A level may follow another within a tap, and each has a quarter of an hour.
    const auto& levels = LevelDataManager::Instance();
    if (const std::pair attempt{levels.CurrentLevel(), levels.GetLevelPlayTimes(levels.CurrentLevel())};
        attempt != playing) {
      playing = attempt;
      watch = StuckWatch();
    }
    if (Scene::Name() == "Level" && (TopPanel().empty() || IsLessonShown())) {
      player.Act(game);
    } else if (++wait >= kFramesBetweenTaps) {
      ended = IsAtTheEnd();
      if (!ended) TapOnScreens(game);
      wait = 0;
      ++taps;
    }
  }
  Report report;
  report.Add("open_levels", LevelDataManager::Instance().OpenLevelsCount()).AddErrors(game);
  report.FailIf(!ended);
  return report;
}

}  // namespace playtest
