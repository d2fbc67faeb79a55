#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "tools/levels/Design.h"
#include "tools/levels/Lesson.h"

namespace levels {

// One line of campaign.txt.
struct LevelPlan {
  int number = 0;
  std::string world;
  Design design;  // already mirrored
  int colours = 0;
  int balls = 0;  // of each chain
  int entry = 0;  // balls that roll in before play begins, on the first chain
  double speed = 0;
  std::array<int, 3> stars{};

  // In percent of the balls.
  int ice = 0;
  int stone = 0;
  int web = 0;
  int burn = 0;
  int runs = 0;  // that repeat the colour before them, on the first attempt

  int layers = 1;  // of ice
  int birds = 0;
  int locks = 0;
  bool chest = false;
  const Lesson* lesson = nullptr;
};

// The levels of the table, which numbers them from 1 without a gap.
std::vector<LevelPlan> ParseCampaign(std::vector<TableLine> lines, const std::map<std::string, Design>& designs);

}  // namespace levels
