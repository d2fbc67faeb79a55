#pragma once

#include <span>

#include "engine/math/Color.h"

// Each channel becomes channel * alpha / 255, rounded to the nearest, as the renderer blends.
void Premultiply(std::span<Color32> pixels);
