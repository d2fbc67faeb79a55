#pragma once

#include <optional>

#include "gameplay/path/LevelLayout.h"

class Object;

// Lays a level's ground, tracks, bridges, tunnels and props under `parent`, which is in world units as `shooter` and
// `chest` are. It draws nothing from the game's random numbers. Throws when the art has no such world.
void BuildScenery(Object& parent, const LevelLayout& layout, Vec2 shooter, std::optional<Vec2> chest);
