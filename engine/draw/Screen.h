#pragma once

#include "engine/math/Vec.h"

// The screen is always this many units, whatever the window's size. Screen points (the pointer, the draw list)
// run from the top left corner, y down. Canvas and world points run from the centre, y up.
inline constexpr Vec2 kScreenSize{1280, 720};
inline constexpr float kCanvasUnitsPerWorldUnit = 72;
