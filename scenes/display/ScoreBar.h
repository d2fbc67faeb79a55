#pragma once

#include "engine/math/Vec.h"

class Object;
class Text;

// The bar with its three stars, centred on `at`, and the score to its right. Returns the score's label.
Text& BuildScoreBar(Object& canvas, Vec2 at);
