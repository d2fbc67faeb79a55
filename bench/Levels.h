#pragma once

#include <functional>

#include "app/HeadlessGame.h"

int BallsOnPaths();
// The level of the campaign that holds the most balls at once when nobody shoots.
int BusiestLevel();
// Lets that level's paths fill, then has the casual player play it to its end. `runFrame` runs each of these frames.
void PlayBusiestLevel(int seed, const std::function<void(HeadlessGame&)>& runFrame);
