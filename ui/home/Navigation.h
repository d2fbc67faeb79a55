#pragma once

#include <string>

#include "ui/home/LevelNextAction.h"

// The ways between the two scenes. Each clears the panels first.

// Starts the current level from a score of 0.
void LoadLevelScene();
void LoadHomeScene(LevelNextAction nextAction);

// Whether the player has a life to stake on a level. If not, the lives panel opens.
bool RequireALife();

// "Level 12", in the current language.
std::string LevelCaption(int level);
