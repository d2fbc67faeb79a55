#pragma once

#include "tools/sounds/Signal.h"

namespace sounds {

// Two-pole filters.
Signal LowPassed(Signal signal, double hertz);
Signal HighPassed(Signal signal, double hertz);
// The band glides from one pitch to the other over the signal's length; a higher `sharpness` narrows it.
Signal BandPassed(Signal signal, double fromHertz, double toHertz, double sharpness);

// A loop at half the sample rate, without what that rate cannot carry. Its ends still meet.
Signal LoopAtHalfRate(const Signal& loop);

}  // namespace sounds
