#pragma once

#include <functional>
#include <string_view>

#include "tools/playtest/Player.h"
#include "tools/playtest/Report.h"

namespace playtest {

enum class Outcome { Won, Lost, Stuck };

struct LevelResult {
  Outcome outcome = Outcome::Stuck;
  int stars = 0;
  int score = 0;
  double seconds = 0;
};

// Lets the player play the level on screen until the win or the continue panel comes. `meddle` runs before each frame.
LevelResult PlayLevel(HeadlessGame& game, Player& player, const std::function<void()>& meddle = {});

// One line of `levels`: a first attempt on a save of its own.
Report PlayFirstAttempt(int level, int seed, Skill skill);
Report ReportOn(const HeadlessGame& game, int level, int seed, const LevelResult& result);

}  // namespace playtest
