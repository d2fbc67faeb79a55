#pragma once

#include <optional>

#include "gameplay/path/LevelLayout.h"
#include "scenes/level/scenery/Collage.h"

// All that is laid on a level's ground, in canvas units from the screen's centre.
struct SceneryPlan {
  Collage floor;  // under every ball
  Collage decks;  // between the balls of a lower and an upper path
  Collage roofs;  // over every ball
};

// `shooter` and `chest` are in world units. The same level always gets the same plan.
SceneryPlan PlanScenery(const LevelLayout& layout, Vec2 shooter, std::optional<Vec2> chest);
