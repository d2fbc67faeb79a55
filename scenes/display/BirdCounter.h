/*
 * Adds the bird counter to a canvas, its root object at `at`.
 */
#pragma once

#include "engine/math/Vec.h"

class Object;

void BuildBirdCounter(Object& canvas, Vec2 at);
