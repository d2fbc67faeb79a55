#pragma once

#include "tools/sounds/Signal.h"

namespace sounds {

struct Room {
  double seconds;   // until the echoes have fallen by 60 dB
  double wetness;   // the echoes' strength beside the sound itself
  double size = 1;  // a room a little larger for one ear than the other sounds wide
};

// The signal as heard in the room, longer by the room's ring.
Signal Reverberated(Signal signal, const Room& room);

}  // namespace sounds
