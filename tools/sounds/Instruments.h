#pragma once

#include "tools/sounds/Signal.h"

namespace sounds {

// Plays one note. A struck or plucked note rings for `seconds`; a blown or bowed one is held that long, then released.
using Instrument = Signal (*)(double hertz, double seconds);

Signal Marimba(double hertz, double seconds);
Signal Celesta(double hertz, double seconds);
Signal Bell(double hertz, double seconds);
Signal Glass(double hertz, double seconds);
Signal Coin(double hertz, double seconds);
Signal Wood(double hertz, double seconds);
Signal Harp(double hertz, double seconds);
Signal Bass(double hertz, double seconds);
Signal Drum(double hertz, double seconds);
Signal Bubble(double hertz, double seconds);

Signal Flute(double hertz, double seconds);
Signal Clarinet(double hertz, double seconds);
Signal Horn(double hertz, double seconds);
Signal Strings(double hertz, double seconds);

// Raw material with no envelope: a pure tone, and a band of noise about as strong, gliding between two pitches.
Signal Glide(double fromHertz, double toHertz, double seconds);
Signal Air(double fromHertz, double toHertz, double seconds, double sharpness = 1.5);

}  // namespace sounds
