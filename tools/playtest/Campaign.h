#pragma once

#include "tools/playtest/Report.h"

namespace playtest {

// The line of `campaign`: the skilled player takes a fresh save through every level by the screens alone, from the
// home screen into each level and back through its complete panel, taking every reward and chest on the way and
// giving up a lost level to play it again. It ends at the tip that more levels are coming, and fails on an error, on
// a game that gets stuck, and on an end anywhere else.
Report Campaign(int seed);

}  // namespace playtest
