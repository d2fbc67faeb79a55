#pragma once

#include <string>

#include "gameplay/path/LevelLayout.h"
#include "tools/levels/LevelPlan.h"

namespace levels {

// The text of the level's file in resources/Map/.
std::string MapFile(const LevelPlan& plan, const LevelLayout& layout);

}  // namespace levels
