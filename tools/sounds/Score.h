#pragma once

#include <span>
#include <string_view>

#include "tools/sounds/Instruments.h"

namespace sounds {

// One player of the band.
struct Player {
  Instrument instrument = nullptr;
  double gain = 0;
  double pan = 0;   // -1 is left, 1 right
  double ring = 0;  // seconds a note sounds beyond its written length; below 0 it is cut short
};

struct Line {
  Player player;
  std::string_view tune;  // for ReadTune
};

// What is played under the tunes, the same in every bar: a character an eighth, '.' being a rest. For the harp and
// the bass a digit counts the chord's tones upward from 0; for percussion it is a strength from 1 to 9.
struct Groove {
  std::string_view harp, bass, drum, block, shaker;
  double strings;  // how strongly they hold the chord
};

struct Section {
  std::string_view chords;  // for ReadChords
  Groove groove;
  Line melody, counterMelody;
};

// The game's theme, in G major. The last section leads back into the first.
std::span<const Section> Score();

}  // namespace sounds
