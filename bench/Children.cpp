#include "bench/Children.h"

#include <stdexcept>

#include "app/DesktopGame.h"
#include "bench/Levels.h"
#include "bench/PeakMemory.h"
#include "foundation/level/LevelDataManager.h"
#include "tools/playtest/LevelPlay.h"
#include "tools/playtest/Screens.h"

namespace child {

namespace {

using namespace playtest;

// Every texture that a level uses is on screen within a second of play, and drawing every frame would take hours.
constexpr int kFramesBetweenPictures = 50;

// Each level's first attempt by the skilled player, one after another in the same window, as a player goes through
// them. Each starts from a save at that level, so that no lost life keeps a later one shut.
void PlayCampaign() {
  HeadlessGame game({.save = SaveAtLevel(1), .standIns = false});
  for (int level = 1; level < LevelDataManager::levelIndexMax; ++level) {
    if (level > 1) {
      game.memoryStore.values = SaveAtLevel(level);
      game.Restart();
    }
    if (!EnterLevel(game)) throw std::runtime_error("cannot enter level " + std::to_string(level));
    Player player(Skill::Skilled, level);
    int frame = 0;
    PlayLevel(game, player, [&] {
      if (frame++ % kFramesBetweenPictures == 0) Show(game, game.Draw());
    });
  }
}

}  // namespace

void RunIfNamed(std::string_view argument, const char* dataFolder) {
  if (argument == kFirstFrame) {
    DesktopGame game({.dataFolder = dataFolder});
    game.RunFrame(0);
    ExitWithPeakMemory();
  }
  if (argument == kCampaign) {
    PlayCampaign();
    ExitWithPeakMemory();
  }
}

}  // namespace child
