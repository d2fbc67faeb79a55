// A level file, read as the level scene reads it: into the fields that the last good file left. A file that cannot be
// read must say why and leave them as they were.

#include <cstdint>
#include <string>

#include "foundation/level/LevelDataManager.h"
#include "foundation/level/LevelFile.h"
#include "platform/headless/HeadlessRun.h"
#include "tests/fuzz/Require.h"

namespace {

constexpr char kFirstLevel[] = R"(<Root><LineCount>2</LineCount><BallCount1>3</BallCount1><BallCount2>30</BallCount2>
  <PlayerBase>0.5,-1</PlayerBase><StarScores>100,200,300</StarScores><LevelData>1,2,3 # 4,5,6</LevelData></Root>)";

std::string FileOf(int level) { return "Map/level" + LevelDigits(level) + ".xml"; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static HeadlessRun run({.art = false, .standIns = false});
  // The level last read: reading it again would change nothing, so each input goes to the other of two levels.
  static int lastRead = [] {
    run.files.replacedResources[FileOf(1)] = kFirstLevel;
    LevelDataManager::Instance().TryParseLevelData(1);
    return 1;
  }();
  const int level = lastRead == 2 ? 3 : 2;
  run.files.replacedResources[FileOf(level)] = std::string(reinterpret_cast<const char*>(data), size);

  LevelDataManager& manager = LevelDataManager::Instance();
  const LevelFields before = manager;
  try {
    manager.TryParseLevelData(level);
    lastRead = level;
    Require(manager.lineCount >= 1 && manager.lineCount <= LevelFields::kMaxChains, "one or two chains");
    Require(!manager.sameColorRate.empty(), "a same-colour rate for every attempt");
    for (const auto& row : manager.fixLeveleData) {
      Require(row.size() == manager.fixLeveleData.front().size(), "script rows of one length");
    }
    for (const auto& row : manager.fixMouthData) {
      Require(row.size() == manager.fixMouthData.front().size(), "script rows of one length");
    }
  } catch (const LevelFileError& error) {
    Require(std::string(error.what()).starts_with(FileOf(level) + ": "), "the error names the file");
    Require(static_cast<const LevelFields&>(manager) == before, "a file that fails changes nothing");
  }
  return 0;
}
