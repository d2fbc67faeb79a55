#pragma once

#include <vector>

#include "tools/levels/LevelPlan.h"

namespace levels {

// What a level fixes about its chain beforehand. Each list has an entry for every ball, or is empty when unused.
struct ChainScript {
  std::vector<int> keysAndLocks;  // 1 a key, 2 a lock
  std::vector<int> birds;         // 1 a bird
  std::vector<int> cells;         // the whole chain, for the attempts that show the lesson
};

// Spreads the plan's locks, birds and, for a lesson, special balls evenly over the chain, never two on one ball.
// Throws std::runtime_error when they do not fit.
ChainScript ScriptChain(const LevelPlan& plan);

}  // namespace levels
