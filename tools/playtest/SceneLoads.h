#pragma once

#include "tools/playtest/Report.h"

namespace playtest {

// One line of `loads`: the home screen and a level, loaded in turn so many times in one process, each shown and drawn
// for a moment, with the levels taken from all over the map. It gives the resident memory after the twentieth load and
// after the last, and fails when the last is more than a quarter above the twentieth, or on an engine error.
Report SceneLoads(int loads);

}  // namespace playtest
