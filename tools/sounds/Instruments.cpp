/*
 * Synthesises single notes from sines and noise. Struck and plucked instruments go through Ring,
 * which adds up separately decaying partials; blown and bowed ones go through Hold, which shapes a
 * steady stack of harmonics with an envelope. Drum, Bubble and the breath of the flute use the
 * unshaped Glide and Air. Nothing is kept between calls, and the noise is seeded from its pitches,
 * so a note comes out the same each time.
 */
#include "tools/sounds/Instruments.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <initializer_list>

#include "tools/sounds/Dice.h"
#include "tools/sounds/Filters.h"

namespace sounds {
namespace {

constexpr double kHighestHertz = 14000;

Signal Sine(double hertz, double seconds) {
  Signal tone(Samples(seconds));
  const std::complex<double> step = std::polar(1.0, kTurn * hertz / kRate);
  std::complex<double> phase = 1;
  // Turning a unit vector by a fixed step takes one multiplication a sample in place of a sine.
  // The tone starts at zero, where it cannot click.
  for (float& sample : tone) {
    sample = phase.imag();
    phase *= step;
  }
  return tone;
}

// One way in which a struck body vibrates. Its pitch and length are given as shares of the note's.
struct Mode {
  double pitch, gain, length;
};

Signal Ring(double hertz, double seconds, double attack, std::initializer_list<Mode> modes) {
  Signal note;
  for (const Mode& mode : modes) {
    // Partials too high are left out, so high notes have fewer: for Glass at 2349 Hz the mode at
    // 6.63 would lie near 15,600 Hz and is dropped.
    if (hertz * mode.pitch > kHighestHertz) continue;
    Mix(note, Struck(Sine(hertz * mode.pitch, seconds * mode.length), attack), 0, mode.gain);
  }
  return note;
}

struct Breath {
  double attack, release;
  double vibrato;  // as a share of the pitch
};

// A held note. As from a player, the vibrato comes in late, and the tone is darker while it is soft.
Signal Hold(double hertz, double seconds, const Breath& breath, std::initializer_list<double> harmonics) {
  constexpr double kVibratoHertz = 5.1;
  constexpr double kVibratoOnset = 0.45;
  constexpr double kSagPerSecond = 0.18;
  // The note begins as a bare envelope, made by fading a row of ones, and the loop multiplies the
  // tone into it. It is longer than `seconds` by the release.
  Signal note = Faded(Signal(Samples(seconds + breath.release), 1), breath.attack, breath.release);
  double phase = 0;
  for (size_t i = 0; i < note.size(); ++i) {
    const double time = TimeOf(i);
    const double wobble = std::sin(kTurn * kVibratoHertz * time) * std::min(1.0, time / kVibratoOnset);
    // Phase is summed step by step, so the vibrato bends the pitch without a jump in the wave.
    phase += kTurn * hertz * (1 + breath.vibrato * wobble) / kRate;
    const std::complex<double> fundamental = std::polar(1.0, phase);
    // Each harmonic is weaker than the one before by this factor, 0.6 in silence and 1 at full
    // strength. The fourth thus starts at 0.6 cubed, about 0.22 of its gain. It reads the
    // envelope, so it must come before note[i] is overwritten.
    const std::complex<double> toNextHarmonic = fundamental * (0.6 + 0.4 * note[i]);
    std::complex<double> harmonic = fundamental;
    double sum = 0;
    for (const double gain : harmonics) {
      sum += gain * harmonic.imag();
      harmonic *= toNextHarmonic;
    }
    note[i] *= sum * (1 + 0.06 * wobble) / (1 + kSagPerSecond * time);
  }
  return note;
}

}  // namespace

Signal Marimba(double hertz, double seconds) {
  return Ring(hertz, seconds, 0.002, {{1, 1, 1}, {2, 0.08, 0.5}, {4, 0.28, 0.22}, {9.9, 0.07, 0.06}});
}

Signal Celesta(double hertz, double seconds) {
  return Ring(hertz, seconds, 0.002,
              {{1, 0.8, 1}, {1.002, 0.2, 1}, {2, 0.22, 0.6}, {3, 0.07, 0.35}, {5.4, 0.06, 0.08}});
}

Signal Bell(double hertz, double seconds) {
  return Ring(hertz, seconds, 0.001,
              {{1, 0.7, 1}, {1.004, 0.3, 0.9}, {2, 0.35, 0.6}, {3, 0.2, 0.4}, {4.2, 0.12, 0.25}, {5.4, 0.07, 0.15}});
}

Signal Glass(double hertz, double seconds) {
  return Ring(hertz, seconds, 0.0004, {{1, 1, 1}, {2.32, 0.45, 0.55}, {4.25, 0.2, 0.3}, {6.63, 0.08, 0.15}});
}

Signal Coin(double hertz, double seconds) {
  return Ring(hertz, seconds, 0.0005,
              {{1, 0.7, 1}, {1.012, 0.3, 0.8}, {1.73, 0.25, 0.45}, {2.33, 0.3, 0.6}, {3.91, 0.15, 0.35}});
}

Signal Wood(double hertz, double seconds) {
  return Ring(hertz, seconds, 0.0007, {{1, 1, 1}, {1.58, 0.4, 0.55}, {2.57, 0.3, 0.35}, {4.1, 0.12, 0.2}});
}

Signal Harp(double hertz, double seconds) {
  return Ring(
      hertz, seconds, 0.003,
      {{1, 1, 1}, {2, 0.45, 0.65}, {3, 0.22, 0.42}, {4, 0.1, 0.3}, {5, 0.07, 0.2}, {6, 0.04, 0.14}, {8, 0.02, 0.08}});
}

// Rich in overtones, by which small speakers let it be heard.
Signal Bass(double hertz, double seconds) {
  return Ring(hertz, seconds, 0.008,
              {{1, 1, 1}, {2, 0.6, 0.75}, {3, 0.3, 0.5}, {4, 0.16, 0.3}, {5, 0.08, 0.2}, {7, 0.03, 0.1}});
}

Signal Drum(double hertz, double seconds) {
  // The falling glide passes the note's own pitch about a third of the way through. The click of
  // noise keeps its 0.04 s however long the drum rings.
  return Layered({{0, 1, Struck(Glide(hertz * 1.3, hertz * 0.6, seconds), 0.002)},
                  {0, 0.4, Wood(hertz * 2.3, seconds / 3)},
                  {0, 0.12, Struck(Air(1100, 500, 0.04), 0.001)}});
}

// It passes through its pitch early, while it is still strong.
Signal Bubble(double hertz, double seconds) { return Struck(Glide(hertz * 0.85, hertz * 2.2, seconds), 0.002); }

Signal Flute(double hertz, double seconds) {
  Signal note = Hold(hertz, seconds, {0.045, 0.1, 0.0045}, {1, 0.24, 0.11, 0.03, 0.012});
  // The breath lasts 0.1 s beyond `seconds` to match the release given to Hold, so that both end
  // together.
  Mix(note, Swelled(Air(hertz * 2, hertz * 2, seconds + 0.1, 3), 0.15), 0, 0.03);
  return note;
}

Signal Clarinet(double hertz, double seconds) {
  // The odd harmonics far outweigh the even ones, which gives the hollow tone of a clarinet.
  return Hold(hertz, seconds, {0.03, 0.08, 0.0015}, {1, 0.06, 0.45, 0.07, 0.2, 0.04, 0.07, 0.01, 0.02});
}

Signal Horn(double hertz, double seconds) {
  return Hold(hertz, seconds, {0.05, 0.16, 0.002}, {0.8, 0.58, 0.34, 0.19, 0.1, 0.05, 0.025, 0.012});
}

Signal Strings(double hertz, double seconds) {
  Signal section;
  // Three players slightly out of tune, whose slow beating makes a section: at 440 Hz they play
  // about 438.3, 440 and 442.1.
  for (const auto& [tuning, gain] : {std::pair{0.9962, 0.3}, {1.0, 0.6}, {1.0047, 0.3}}) {
    Mix(section, Hold(hertz * tuning, seconds, {0.35, 0.5, 0.002}, {1, 0.45, 0.28, 0.16, 0.1, 0.06, 0.04, 0.02}), 0,
        gain);
  }
  return section;
}

Signal Glide(double fromHertz, double toHertz, double seconds) {
  Signal tone(Samples(seconds));
  double phase = 0;
  for (size_t i = 0; i < tone.size(); ++i) {
    tone[i] = std::sin(phase);
    // The pitch falls or rises by equal ratios, so 400 to 100 Hz passes 200 halfway.
    phase += kTurn * fromHertz * std::pow(toHertz / fromHertz, TimeOf(i) / seconds) / kRate;
  }
  return tone;
}

Signal Air(double fromHertz, double toHertz, double seconds, double sharpness) {
  // Equal pitches give equal noise, whatever the length. The strength below grows with the root of
  // the sharpness and shrinks with that of the middle pitch, since a sharper or lower band is
  // narrower in hertz.
  Dice dice(static_cast<unsigned>(fromHertz + toHertz));
  // A narrow band lets little of the noise through.
  const double strength = std::sqrt(kRate * sharpness / std::sqrt(fromHertz * toHertz) / 2);
  Signal noise(Samples(seconds));
  for (float& sample : noise) sample = dice.Between(-strength, strength);
  // The band filter falls off gently, so a second filter takes away more of the hiss above it: for
  // 1100 to 500 Hz it cuts from 2750 Hz.
  return LowPassed(BandPassed(std::move(noise), fromHertz, toHertz, sharpness),
                   std::min(kHighestHertz, 2.5 * std::max(fromHertz, toHertz)));
}

}  // namespace sounds
