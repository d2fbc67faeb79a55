#pragma once

#include "engine/core/BaseSingleton.h"
#include "engine/core/Event.h"
#include "foundation/level/LevelFields.h"

// Which level is being played, its running score, the fields of the level file parsed last, and the player's stored
// progress on every level. Levels count from 1.
class LevelDataManager final : public BaseSingleton<LevelDataManager>, public LevelFields {
 public:
  // The last level that has a file. It is offered, but never entered.
  static constexpr int levelIndexMax = 173;

  // Raised by every write, also of an unchanged value.
  static inline RunStatic<Event> scoreChangeAction;
  // Raised when a win opens a new level.
  Event actionOpenLevelChanged;

  int CurrentLevel() const { return currentLevel; }
  // Zeroes the score and the points.
  void SetCurrentLevel(int level);
  int CurrentScore() const { return currentScore; }
  void SetCurrentScore(int score);
  int CurrentPoints() const { return currentPoints; }
  void SetCurrentPoints(int points);

  // Makes the level fields describe `level`, unless they do already or it is above levelIndexMax. A LevelFileError
  // leaves them as they were.
  void TryParseLevelData(int level);
  // The score to beat for `stars` + 1 stars.
  int GetLevelTargetScore(int level, int stars);

  // The highest level that the player may start.
  int OpenLevelsCount() const;
  void SetOpenLevelsCount(int count);

  int GetLevelStarCount(int level) const;
  // Only a better result is stored, and it opens the next level.
  void SetLevelStarCount(int level, int count);
  void SetLevelUnlock(int levelIndex, bool isUnlock);

  // Whether the level's stars have flown into the star chest.
  bool IsStarCollected(int levelIndex) const;
  void SetStarCollected(int levelIndex);

  int GetLevelPlayTimes(int level) const;
  void AddOneLevelPlayTimes(int level);
  int GetLevelWinTimes(int level) const;
  void AddOneLevelWinTimes(int level);
  // Records a win at the first attempt.
  void SetPassedFirst(int level);

  int GetLevelBestScores(int level) const;
  // Only a better score is stored.
  void SetLevelBestScores(int level, int score);

 private:
  int currentLevel = 1;
  int currentScore = 0;
  int currentPoints = 0;
  int parseLevel = 0;
};
