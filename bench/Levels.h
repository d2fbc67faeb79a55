#pragma once

#include <functional>

#include "app/HeadlessGame.h"

int BallsOnPaths();
// Draws the frame in the window and waits until it is shown.
void Show(HeadlessGame& game, const DrawList& frame);
// The level of the campaign that holds the most balls at once when nobody shoots, found by letting each of them run
// to its loss.
int BusiestLevel();
// Lets that level's paths fill, then has the casual player play it to its end, or for so many frames at most.
// `runFrame` runs each of these frames.
void PlayBusiestLevel(int seed, int frames, const std::function<void(HeadlessGame&)>& runFrame);
