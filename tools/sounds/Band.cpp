/*
 * Renders written sections of music into two channels and closes them into a loop. Band::Play
 * reads a section's chords and tunes, and each note goes through Sound, which settles its time,
 * length, strength and place between the channels before mixing it in. Times within a section
 * count in eighths from its start, and sectionStart_ carries the total on to the next, so Loop has
 * to come after the last Play. One Dice with a fixed seed serves all the notes, so the order of
 * the calls to Sound shapes the result.
 */
#include "tools/sounds/Band.h"

#include <cmath>

#include "tools/sounds/Dice.h"
#include "tools/sounds/Filters.h"
#include "tools/sounds/Notation.h"
#include "tools/sounds/Reverb.h"

namespace sounds {
namespace {

constexpr double kBeatsPerMinute = 105;
constexpr double kEighthSeconds = 30 / kBeatsPerMinute;
constexpr double kSwing = 0.16;       // of an eighth, by which the off-beats come late
constexpr double kLooseness = 0.008;  // any note may be this many seconds late
constexpr double kOffBeatForce = 0.82;
constexpr double kLowestHertz = 35;
constexpr std::array kHalls{Room{1.9, 0.24, 1.2}, Room{1.9, 0.24, 1.33}};

Signal Shaker(double hertz, double seconds) { return Struck(Air(hertz, hertz, seconds), 0.012); }

constexpr Player kHarp{Harp, 0.36, -0.45, 1.1};
constexpr Player kBass{Bass, 0.62, 0, 1};
constexpr Player kStrings{Strings, 0.1};
constexpr Player kDrum{Drum, 0.6, 0, 0};
constexpr Player kBlock{Wood, 0.3, 0.55, -0.2};
constexpr Player kShaker{Shaker, 0.22, 0.5, -0.16};

// Each plays a chord in the octave from this pitch up, so that changes of chord move little.
constexpr int kLowestHarpRoot = 52;
constexpr int kLowestBassRoot = 38;
constexpr int kLowestStrings = 55;

constexpr int kDrumPitch = 43;
constexpr int kBlockPitch = 79;
constexpr int kShakerPitch = 112;

// Adding kOctave keeps the left side of the last % from going negative. With an octave of 12, tone
// 7 from 52 up gives 52 + (7 + 12 - 4) % 12 = 55.
int InOctaveFrom(int lowest, int tone) { return lowest + (tone + kOctave - lowest % kOctave) % kOctave; }

// Counted upward from the root, through the octaves.
int ChordTone(const Chord& chord, int lowestRoot, int count) {
  // The root is placed first and the other tones keep their distance from it. With an octave of
  // 12, tones 7, 11, 14 and a lowest root of 52, count 4 gives 55 + (11 - 7) + 12 = 71.
  const int tones = std::ssize(chord.tones);
  return InOctaveFrom(lowestRoot, chord.tones[0]) + chord.tones[count % tones] - chord.tones[0] +
         count / tones * kOctave;
}

// Even eighths fall on the grid and odd ones come late: eighth 3 sounds at 3.16 eighths, about
// 0.90 s.
double SwungTime(int eighth) { return (eighth + eighth % 2 * kSwing) * kEighthSeconds; }

// Plays one section after another, never quite evenly.
class Band {
 public:
  void Play(const Section& section) {
    const std::vector<Chord> chords = ReadChords(section.chords);
    for (const Chord& chord : chords) Accompany(chord, section.groove);
    for (const Line& line : {section.melody, section.counterMelody}) {
      for (const Note& note : ReadTune(line.tune)) Sound(line.player, note);
    }
    // The chords alone decide how long a section is, so there must be at least one. This comes
    // last because Sound adds sectionStart_ to every note.
    sectionStart_ += chords.back().start + chords.back().length;
  }

  std::array<Signal, 2> Loop() const {
    const auto channel = [this](int side) {
      return Looped(HighPassed(Reverberated(channels_[side], kHalls[side]), kLowestHertz),
                    Samples(SwungTime(sectionStart_)));
    };
    return {channel(0), channel(1)};
  }

 private:
  void Accompany(const Chord& chord, const Groove& groove) {
    Player strings = kStrings;
    strings.pan = -0.7;
    for (const int tone : chord.tones) {
      Sound(strings, {chord.start, chord.length, InOctaveFrom(kLowestStrings, tone)}, groove.strings);
      strings.pan += 0.7;
    }
    for (int now = chord.start; now < chord.start + chord.length; ++now) {
      // A chord that comes in mid-bar begins its figure afresh, on its root; the percussion keeps to the bar.
      const auto pluck = [&](const Player& player, std::string_view figure, int lowestRoot) {
        // The figure needs a character for each eighth of the chord. A digit is the count given to
        // ChordTone, so '0' is the root.
        const char mark = figure[now - chord.start];
        if (mark != '.') Sound(player, {now, 1, ChordTone(chord, lowestRoot, mark - '0')});
      };
      const auto strike = [&](const Player& player, std::string_view beat, int pitch) {
        const char mark = beat[now % kEighthsInBar];
        if (mark != '.') Sound(player, {now, 1, pitch}, (mark - '0') / 9.0);
      };
      pluck(kHarp, groove.harp, kLowestHarpRoot);
      pluck(kBass, groove.bass, kLowestBassRoot);
      strike(kDrum, groove.drum, kDrumPitch);
      strike(kBlock, groove.block, kBlockPitch);
      // Air seeds its noise from the pitch, so three pitches in turn keep neighbouring strokes
      // from being the same noise.
      strike(kShaker, groove.shaker, kShakerPitch + now % 3);
    }
  }

  void Sound(const Player& player, const Note& note, double force = 1) {
    const double start = SwungTime(sectionStart_ + note.start);
    // Taken between two swung times, so an eighth on the beat lasts 1.16 eighths and one off it
    // 0.84. A negative ring shortens the note: -0.16 leaves about 0.08 s of an off-beat eighth.
    const double seconds = SwungTime(sectionStart_ + note.start + note.length) - start + player.ring;
    const Signal signal = player.instrument(Hertz(note.pitch), seconds);
    const double at = start + dice_.Between(0, kLooseness);
    const double gain = player.gain * force * (note.start % 2 ? kOffBeatForce : 1) * dice_.Between(0.88, 1);
    // Pan -1 gives an angle of 0, all left; 0 gives an eighth of a turn, both sides equal; 1 gives
    // all right. The squares of the two gains always add up to the same power.
    const double angle = (player.pan + 1) * kTurn / 8;
    Mix(channels_[0], signal, at, gain * std::cos(angle));
    Mix(channels_[1], signal, at, gain * std::sin(angle));
  }

  std::array<Signal, 2> channels_;
  int sectionStart_ = 0;  // in eighths
  Dice dice_{1};
};

}  // namespace

std::array<Signal, 2> Perform(std::span<const Section> sections) {
  Band band;
  for (const Section& section : sections) band.Play(section);
  return band.Loop();
}

}  // namespace sounds
