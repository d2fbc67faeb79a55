#pragma once

#include <string>

#include "gameplay/path/LevelLayout.h"
#include "tools/levels/LevelPlan.h"

namespace levels {

// The level's design in world units, baked as the game will bake it.
LevelLayout BakeLayout(const LevelPlan& plan);

// The text of the level's file in resources/Content/.
std::string ContentFile(const LevelLayout& layout);

}  // namespace levels
