/*
 * Builds and shapes sounds sample by sample. Layered sums its parts through Mix, while Struck and
 * Swelled get their smooth ends from Faded, which takes its curve from Smooth.
 */
#include "tools/sounds/Signal.h"

#include <algorithm>
#include <cmath>

namespace sounds {
namespace {

constexpr double kStruckDecays = 5;  // time constants in the length of a struck sound

// Half a cosine wave from 0 to 1, passing 0.5 in the middle; past 1 it must hold, or the cosine
// would fall again.
double Smooth(double share) { return share >= 1 ? 1 : 0.5 - 0.5 * std::cos(share * kTurn / 2); }

}  // namespace

size_t Samples(double seconds) { return static_cast<size_t>(std::lround(seconds * kRate)); }

void Mix(Signal& into, const Signal& part, double at, double gain) {
  const size_t start = Samples(at);
  into.resize(std::max(into.size(), start + part.size()));
  for (size_t i = 0; i < part.size(); ++i) into[start + i] += part[i] * gain;
}

Signal Layered(const std::vector<Layer>& layers) {
  Signal sum;
  for (const Layer& layer : layers) Mix(sum, layer.signal, layer.at, layer.gain);
  return sum;
}

Signal Struck(Signal signal, double attack) {
  const double seconds = TimeOf(signal.size());
  for (size_t i = 0; i < signal.size(); ++i) signal[i] *= std::exp(-kStruckDecays * TimeOf(i) / seconds);
  // The decay alone ends near e^-5, about 0.7%, so the last quarter is also faded to reach
  // silence.
  return Faded(std::move(signal), attack, seconds / 4);
}

Signal Swelled(Signal signal, double crestAt) {
  const double seconds = TimeOf(signal.size());
  return Faded(std::move(signal), seconds * crestAt, seconds * (1 - crestAt));
}

Signal Faded(Signal signal, double in, double out) {
  for (size_t i = 0; i < signal.size(); ++i) {
    // Both lengths must be above zero, as 0 / 0 at either end gives NaN.
    signal[i] *= Smooth(TimeOf(i) / in) * Smooth(TimeOf(signal.size() - 1 - i) / out);
  }
  return signal;
}

Signal Looped(const Signal& signal, size_t length) {
  Signal loop(length);
  // With a length of 100, sample 130 is added to sample 30.
  for (size_t i = 0; i < signal.size(); ++i) loop[i % length] += signal[i];
  return loop;
}

}  // namespace sounds
