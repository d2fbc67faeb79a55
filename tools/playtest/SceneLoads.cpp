#include "tools/playtest/SceneLoads.h"

#include <unistd.h>

#include <fstream>

#include "app/HeadlessGame.h"
#include "engine/core/Scene.h"
#include "foundation/level/LevelDataManager.h"
#include "tools/playtest/Screens.h"

namespace playtest {
namespace {

// By then every cache has met what the loads bring.
constexpr int kWarmLoads = 20;
// The resident memory may grow this much from there: the allocator keeps some freed pages, and nothing more.
constexpr double kMostGrowth = 1.25;
// A level's number grows by this between its loads, so that the first few already come from every part of the map.
constexpr int kLevelStride = 17;
constexpr int kFramesShown = 50;

std::int64_t ResidentKiB() {
  std::ifstream statm("/proc/self/statm");
  std::int64_t size = 0;
  std::int64_t resident = 0;
  statm >> size >> resident;
  return resident * sysconf(_SC_PAGESIZE) / 1024;
}

}  // namespace

Report SceneLoads(int loads) {
  HeadlessGame game({.save = AfterFirstStart({{"open_level_count", LevelDataManager::levelIndexMax}})});
  game.Step();
  std::int64_t warm = 0;
  for (int load = 1; load <= loads; ++load) {
    if (load % 2 == 1) {
      LevelDataManager::Instance().SetCurrentLevel(1 +
                                                   (load / 2 * kLevelStride) % (LevelDataManager::levelIndexMax - 1));
      Scene::Load("Level");
    } else {
      Scene::Load("Menu");
    }
    game.Step(kFramesShown);
    game.Draw();
    if (load == kWarmLoads) warm = ResidentKiB();
  }
  const std::int64_t last = ResidentKiB();
  Report report;
  report.Add("loads", loads).Add("kib_at_20", static_cast<int>(warm)).Add("kib_at_end", static_cast<int>(last));
  report.Add("growth", static_cast<double>(last) / static_cast<double>(warm)).AddErrors(game);
  report.FailIf(loads < kWarmLoads || last > kMostGrowth * static_cast<double>(warm));
  return report;
}

}  // namespace playtest
