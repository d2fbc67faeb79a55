/*
 * Keeps the progress of each level in the preferences and the data of one parsed level in memory.
 * Progress is stored under a prefix followed by the level number, and read through checks that
 * replace odd values with a default. Level files are parsed on demand, and asking again for the
 * same level costs nothing. Earning more stars also opens the next level, and listeners learn of
 * changes to the score and to the number of open levels.
 */
#include "foundation/level/LevelDataManager.h"

#include <optional>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/ports/FilePort.h"
#include "engine/services/Prefs.h"
#include "foundation/Stored.h"
#include "foundation/level/LevelFile.h"

namespace {

constexpr char kOpenLevelsKey[] = "open_level_count";

// Each is followed by the level.
constexpr char kStarsKey[] = "LevelStar";
constexpr char kUnlockedKey[] = "LevelUnlock";
constexpr char kStarsCollectedKey[] = "level_star_collected_";
constexpr char kPlaysKey[] = "level_play_times";
constexpr char kWinsKey[] = "level_win_times";
constexpr char kBestScoreKey[] = "level_best_score";
constexpr char kPassedFirstKey[] = "level_passed_first";

}  // namespace

// Starting a level clears the last one's score and points, and the score's listeners are told even
// if it was 0 already.
void LevelDataManager::SetCurrentLevel(int level) {
  currentLevel = level;
  SetCurrentScore(0);
  SetCurrentPoints(0);
}

void LevelDataManager::SetCurrentScore(int score) {
  currentScore = score;
  scoreChangeAction->Raise();
}

void LevelDataManager::SetCurrentPoints(int points) { currentPoints = points; }

void LevelDataManager::TryParseLevelData(int level) {
  // A level past levelIndexMax is not read, and the fields of the last parsed level stay in place.
  if (level == parseLevel || level > levelIndexMax) return;
  const std::string path = "Map/level" + LevelDigits(level) + ".xml";
  const std::optional<std::string> text = CurrentPorts().files.ReadResource(path);
  if (!text) throw LevelFileError(path + ": there is no such file");
  try {
    static_cast<LevelFields&>(*this) = ParseLevelFile(*text, *this);
  } catch (const LevelFileError& error) {
    // Thrown again with the path in front, since the parser is handed only the text and cannot
    // name the file.
    throw LevelFileError(path + ": " + error.what());
  }
  // Set only after success, so that a level whose file failed is read again at the next request.
  parseLevel = level;
}

int LevelDataManager::GetLevelTargetScore(int level, int stars) {
  // Parsing may replace the fields of another level, so this changes the loaded level as well as
  // answering.
  TryParseLevelData(level);
  return starScores.at(stars);
}

// At least one level is open, even in a new or damaged save.
int LevelDataManager::OpenLevelsCount() const { return stored::InRange(kOpenLevelsKey, 1, stored::kLargest); }

void LevelDataManager::SetOpenLevelsCount(int count) { Prefs::SetInt(kOpenLevelsKey, count); }

int LevelDataManager::GetLevelStarCount(int level) const {
  return stored::InRange(stored::Key(kStarsKey, level), 0, kStars);
}

void LevelDataManager::SetLevelStarCount(int level, int count) {
  // Stars only go up: after 3 stars, a replay with 2 changes nothing and opens nothing.
  if (GetLevelStarCount(level) >= count) return;
  Prefs::SetInt(stored::Key(kStarsKey, level), count);
  // With 7 levels open, stars on level 7 make it 8, while better stars on level 3 leave the count
  // alone.
  if (OpenLevelsCount() <= level) {
    SetOpenLevelsCount(level + 1);
    // Raised after the count is stored, so that listeners read the new one.
    actionOpenLevelChanged.Raise();
  }
  SetLevelUnlock(level + 1, true);
}

void LevelDataManager::SetLevelUnlock(int levelIndex, bool isUnlock) {
  stored::SetFlag(stored::Key(kUnlockedKey, levelIndex), isUnlock);
}

bool LevelDataManager::IsStarCollected(int levelIndex) const {
  return stored::Flag(stored::Key(kStarsCollectedKey, levelIndex));
}

void LevelDataManager::SetStarCollected(int levelIndex) {
  stored::SetFlag(stored::Key(kStarsCollectedKey, levelIndex));
}

int LevelDataManager::GetLevelPlayTimes(int level) const { return stored::Count(stored::Key(kPlaysKey, level)); }

// Stops at the largest int instead of wrapping round.
void LevelDataManager::AddOneLevelPlayTimes(int level) { stored::ChangeCount(stored::Key(kPlaysKey, level), 1); }

int LevelDataManager::GetLevelWinTimes(int level) const { return stored::Count(stored::Key(kWinsKey, level)); }

void LevelDataManager::AddOneLevelWinTimes(int level) { stored::ChangeCount(stored::Key(kWinsKey, level), 1); }

void LevelDataManager::SetPassedFirst(int level) { stored::SetFlag(stored::Key(kPassedFirstKey, level)); }

int LevelDataManager::GetLevelBestScores(int level) const { return stored::Count(stored::Key(kBestScoreKey, level)); }

void LevelDataManager::SetLevelBestScores(int level, int score) {
  // An equal or lower score writes nothing; with no stored best, the first score above 0 becomes
  // it.
  if (GetLevelBestScores(level) < score) Prefs::SetInt(stored::Key(kBestScoreKey, level), score);
}
