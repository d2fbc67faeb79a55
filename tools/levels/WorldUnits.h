#pragma once

#include <string>

#include "engine/draw/Screen.h"
#include "engine/math/Vec.h"
#include "tools/levels/Curves.h"

namespace levels {

constexpr double kPixelsPerUnit = kCanvasUnitsPerWorldUnit;

// The world point under a pixel, rounded so that it reads back from a file exactly as it is here.
Vec2 ToWorld(Pixel pixel);

// To three decimals, without trailing zeros.
std::string Format(double number);
std::string Format(Vec2 point);

}  // namespace levels
