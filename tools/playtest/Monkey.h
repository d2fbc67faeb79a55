#pragma once

#include "tools/playtest/Report.h"

namespace playtest {

// One line of `monkey`: a save at a random stage of the game, worked for so many minutes of game time by random taps,
// double taps, holds, keys (the developer's among them) and host messages, with the host's stand-in or without. Most
// taps land on buttons, those in front or any other; now and then a good player takes over for a while, so that levels
// are won too, and now and then the game is ended and started again. It lists the panels that came to the top, and
// fails on an engine error or a stuck game.
Report Monkey(int seed, double minutes);

}  // namespace playtest
