/*
 * Finds and plays the level that the benchmarks use as their heaviest load. The search plays each
 * campaign level with an idle player and is kept for the rest of the process, so only the first
 * caller pays for it. The chains are read through ControlOfPl's instance, not through the game
 * that is passed around.
 */
#include "bench/Levels.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "foundation/level/LevelDataManager.h"
#include "gameplay/chain/MainStart.h"
#include "gameplay/controller/ControlOfPl.h"
#include "gameplay/path/CurveCreator.h"
#include "platform/video/WindowRenderer.h"
#include "tools/playtest/LevelPlay.h"
#include "tools/playtest/Screens.h"

using namespace playtest;

namespace {

constexpr float kWellFilled = 0.75f;

// The count is tested first, so that ball 0 is asked only of a chain that has balls. On a path of
// 1000 points its c must exceed 750.
bool IsWellFilled(Ref<MainStart> chain) {
  return chain->Count() > 0 &&
         static_cast<float>(chain->Ball(0).c) > kWellFilled * static_cast<float>(chain->Path().PointCount());
}

int MostBallsUnplayed(int level) {
  HeadlessGame game({.save = SaveAtLevel(level), .standIns = false});
  Player idle(Skill::Idle, 0);
  if (!EnterLevel(game)) throw std::runtime_error("cannot enter level " + std::to_string(level));
  int most = 0;
  PlayLevel(game, idle, [&] { most = std::max(most, BallsOnPaths()); });
  return most;
}

}  // namespace

int BallsOnPaths() {
  int balls = 0;
  for (const Ref<MainStart> chain : ControlOfPl::Instance()->SetOfLines) balls += chain->Count();
  return balls;
}

void Show(HeadlessGame& game, const DrawList& frame) {
  game.GetRenderer().Draw(frame);
  game.GetRenderer().Present();
}

int BusiestLevel() {
  static const int busiest = [] {
    std::pair best(0, 0);
    for (int level = 1; level < LevelDataManager::levelIndexMax; ++level)
      best = std::max(best, {MostBallsUnplayed(level), level});
    std::printf("The busiest level is %d, with %d balls at most.\n", best.second, best.first);
    return best.second;
  }();
  return busiest;
}

void PlayBusiestLevel(int seed, int frames, const std::function<void(HeadlessGame&)>& runFrame) {
  const PrefMap save = SaveAtLevel(BusiestLevel());
  HeadlessGame game({.run = {.seed = static_cast<std::uint64_t>(seed)}, .save = save, .standIns = false});
  const auto isBusy = [] { return std::ranges::any_of(ControlOfPl::Instance()->SetOfLines, IsWellFilled); };
  if (!EnterLevel(game) || !game.RunUntil(isBusy, 600)) throw std::runtime_error("the busiest level does not fill");

  Player player(Skill::Casual, seed);
  // A panel on top ends the play early. The callback must step the game itself, as nothing else
  // here does.
  for (int frame = 0; frame < frames && TopPanel().empty(); ++frame) {
    player.Act(game);
    runFrame(game);
  }
}
