#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// Music as text. A pitch is a number of semitones, middle C being 60; time is counted in eighth notes.
// Whatever cannot be read throws std::invalid_argument.
namespace sounds {

inline constexpr int kEighthsInBar = 8;
inline constexpr int kOctave = 12;

std::vector<std::string> Words(std::string_view text);

double Hertz(int pitch);
// Of a note such as "G4" or "F#5".
double Hertz(std::string_view note);

struct Note {
  int start, length, pitch;
};

// "G4:2 B4 -:5 | ...": a note or rest lasts an eighth unless it says otherwise, and a line must end every full bar.
std::vector<Note> ReadTune(std::string_view text);

struct Chord {
  int start, length;
  std::array<int, 3> tones;  // root, third and fifth, each above a C of any octave
};

// "G | Am:4 D:4 | ...": a chord lasts a bar unless it says otherwise.
std::vector<Chord> ReadChords(std::string_view text);

}  // namespace sounds
