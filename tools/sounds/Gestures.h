#pragma once

#include <string_view>

#include "tools/sounds/Instruments.h"

// The small figures that effects are made of. Notes are written "G4 B4 D5".
namespace sounds {

// The notes one after another, `gap` seconds apart; with no gap, a chord.
Signal Run(Instrument instrument, std::string_view notes, double gap, double seconds);

// `count` of the notes, picked by chance, scattered over `span` seconds and growing fainter.
Signal Sprinkle(Instrument instrument, std::string_view notes, int count, double span, double seconds);

// High, faint bells: the sound of magic.
Signal Sparkle(double span);

// Air rushing by, strongest at that share of its length.
Signal Whoosh(double fromHertz, double toHertz, double seconds, double crestAt);

// A sudden puff of air.
Signal Burst(double fromHertz, double toHertz, double seconds);

// A whistled slide from one note to another.
Signal Whistle(std::string_view from, std::string_view to, double seconds);

}  // namespace sounds
