#pragma once

#include "engine/draw/Picture.h"

// The picture with its longer side brought down to `largestSide` and its shape kept, each new pixel the average of
// those it covers; as it was when it is no larger. Throws when the scaled picture cannot be made.
Picture ScaledToFit(Picture picture, int largestSide);
