#pragma once

#include <cstddef>
#include <numbers>
#include <vector>

namespace sounds {

inline constexpr int kRate = 44100;
inline constexpr double kTurn = 2 * std::numbers::pi;

// One channel of sound, kRate samples a second, full scale being 1.
using Signal = std::vector<float>;

size_t Samples(double seconds);
inline double TimeOf(size_t sample) { return static_cast<double>(sample) / kRate; }

// Adds `part` from second `at` on, lengthening `into` as needed.
void Mix(Signal& into, const Signal& part, double at = 0, double gain = 1);

// A sound to be mixed with others: when it starts, and how strong it is.
struct Layer {
  double at;
  double gain;
  Signal signal;
};
Signal Layered(const std::vector<Layer>& layers);

// Envelopes over a whole signal. Both begin and end in silence.
Signal Struck(Signal signal, double attack);    // rises, then dies away
Signal Swelled(Signal signal, double crestAt);  // rises smoothly until that share of its length, then falls

// Fades the first and last seconds of a signal.
Signal Faded(Signal signal, double in, double out);

// Cuts a signal to `length` samples and lets what rang on sound over its start, so that it repeats without a seam.
Signal Looped(const Signal& signal, size_t length);

}  // namespace sounds
