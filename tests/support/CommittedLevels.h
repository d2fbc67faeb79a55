#pragma once

#include <string>
#include <vector>

#include "foundation/level/LevelFields.h"
#include "gameplay/path/LevelLayout.h"

inline constexpr float kBallDiameter = 0.68f;

// Both files of a level, read as the game reads them.
struct CommittedLevel {
  int number = 0;
  std::string mapText;
  LevelFields fields;
  LevelLayout layout;
};

// Levels 1 to 173, in order.
const std::vector<CommittedLevel>& CommittedLevels();
