#pragma once

#include "scenes/level/scenery/Clearing.h"
#include "scenes/level/scenery/Collage.h"

// Furnishes what is left of the clearing: the world's large features first, then its props, then its scatter.
void LayProps(Collage& floor, Clearing clearing, Rng& rng);
