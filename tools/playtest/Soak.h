#pragma once

#include "tools/playtest/Report.h"

namespace playtest {

// One line of `soak`: a campaign level's paths filled with a wild mix of every special ball, played with boosters,
// pauses and continues at random moments by the skilled player (odd seeds) or the random one, to a win or a give-up.
// Beside errors and a stuck game it fails on a chain whose list has gone wrong, and on a continue that is lost at once.
Report Soak(int seed);

}  // namespace playtest
