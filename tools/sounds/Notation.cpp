/*
 * Turns note names, tunes and chord lines into numbers. Words splits a line at white space,
 * ReadBars places each word in time and checks the bars, and ReadTune and ReadChords turn the
 * names it leaves into pitches or triads. Hertz maps a pitch to a frequency, each semitone being
 * an equal step.
 */
#include "tools/sounds/Notation.h"

#include <cmath>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace sounds {
namespace {

int SemitonesAboveC(std::string_view name) {
  // The place of a letter in this string is its distance from C, the dots standing for the black
  // keys: F is found at 5, so F# gives 6.
  constexpr std::string_view kKeys = "C.D.EF.G.A.B";
  const size_t key = name.empty() ? std::string_view::npos : kKeys.find(name.front());
  if (key == std::string_view::npos) throw std::invalid_argument("no such note: " + std::string(name));
  return static_cast<int>(key) + name.substr(1).starts_with('#');
}

int Pitch(std::string_view note) {
  const int semitones = SemitonesAboveC(note);
  // The octave is the single last digit, and the added 1 makes C4 come out at 60: G4 is 7 + 12 * 5
  // = 67.
  return semitones + kOctave * (std::stoi(std::string(1, note.back())) + 1);
}

struct Entry {
  int start, length;
  std::string name;
};

std::vector<Entry> ReadBars(std::string_view text, int usualLength) {
  std::vector<Entry> entries;
  int now = 0;
  int bars = 0;
  for (const std::string& word : Words(text)) {
    if (word == "|") {
      // Time runs on across bars, so the third bar line must fall at eighth 24.
      if (now != ++bars * kEighthsInBar)
        throw std::invalid_argument("bar " + std::to_string(bars) + " does not add up: " + std::string(text));
      continue;
    }
    const size_t colon = word.find(':');
    const int length = colon == std::string::npos ? usualLength : std::stoi(word.substr(colon + 1));
    // A rest makes no entry but still takes its time.
    if (!word.starts_with('-')) entries.push_back({now, length, word.substr(0, colon)});
    now += length;
  }
  if (now != bars * kEighthsInBar) throw std::invalid_argument("the last bar is not closed: " + std::string(text));
  return entries;
}

}  // namespace

std::vector<std::string> Words(std::string_view text) {
  std::istringstream stream{std::string(text)};
  return {std::istream_iterator<std::string>(stream), {}};
}

double Hertz(int pitch) {
  constexpr int kA4 = 69;
  return 440 * std::exp2(static_cast<double>(pitch - kA4) / kOctave);
}

double Hertz(std::string_view note) { return Hertz(Pitch(note)); }

std::vector<Note> ReadTune(std::string_view text) {
  std::vector<Note> notes;
  for (const auto& [start, length, name] : ReadBars(text, 1)) notes.push_back({start, length, Pitch(name)});
  return notes;
}

std::vector<Chord> ReadChords(std::string_view text) {
  std::vector<Chord> chords;
  for (const auto& [start, length, name] : ReadBars(text, kEighthsInBar)) {
    const int root = SemitonesAboveC(name);
    // The fifth may pass the octave: Bm gives 11, 14 and 18.
    chords.push_back({start, length, {root, root + (name.ends_with('m') ? 3 : 4), root + 7}});
  }
  return chords;
}

}  // namespace sounds
