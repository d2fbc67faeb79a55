/*
 * Reads the committed level files of the source tree into one vector on the first call and hands
 * that same vector to later callers.
 */
#include "tests/support/CommittedLevels.h"

#include "foundation/level/LevelFile.h"
#include "tests/support/Folders.h"
#include "tools/support/WholeFiles.h"

namespace {

constexpr int kLevelCount = 173;

std::vector<CommittedLevel> ReadLevels() {
  const std::filesystem::path resources = SourceFolder() / "resources";
  std::vector<CommittedLevel> levels;
  for (int number = 1; number <= kLevelCount; ++number) {
    const std::string map = ReadFile(resources / ("Map/level" + LevelDigits(number) + ".xml"));
    const std::string content = "Content/LevelContent" + LevelDigits(number) + ".xml";
    levels.push_back({number, map, ParseLevelFile(map), ParseLevelLayout(ReadFile(resources / content), content)});
  }
  return levels;
}

}  // namespace

const std::vector<CommittedLevel>& CommittedLevels() {
  // A function's static is built once, even when threads race for it; a read that throws leaves it
  // unbuilt, and the next call tries again.
  static const std::vector<CommittedLevel> levels = ReadLevels();
  return levels;
}
