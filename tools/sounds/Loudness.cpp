/*
 * Measures a recording by its strongest 0.2 s, in decibels, and scales recordings to a wanted
 * loudness. Bass is cut and treble counts extra, so the figure follows hearing more than raw
 * power.
 */
#include "tools/sounds/Loudness.h"

#include <algorithm>
#include <cmath>

#include "tools/sounds/Filters.h"

namespace sounds {
namespace {

constexpr double kWindowSeconds = 0.2;
constexpr double kBassHertz = 70;
constexpr double kTrebleHertz = 1500;
// The treble is already counted once in the bass-cut signal, so this makes 2.5 times the power.
constexpr double kExtraTreblePower = 1.5;  // 4 dB
constexpr int kSpeakers = 2;

}  // namespace

double Loudness(const Recording& recording) {
  const double rateScale = static_cast<double>(kRate) / recording.rate;  // the filters reckon with kRate
  std::vector<double> power(recording.channels.front().size());
  for (const Signal& channel : recording.channels) {
    const Signal heard = HighPassed(channel, kBassHertz * rateScale);
    const Signal treble = HighPassed(channel, kTrebleHertz * rateScale);
    for (size_t i = 0; i < power.size(); ++i)
      power[i] += heard[i] * heard[i] + kExtraTreblePower * treble[i] * treble[i];
  }
  const size_t window = std::lround(kWindowSeconds * recording.rate);
  double energy = 0;
  double most = 0;
  for (size_t i = 0; i < power.size(); ++i) {
    // A running sum over the window. A clip shorter than the window is still divided by all of it:
    // 0.05 s measures 6 dB below the same sound held.
    energy += power[i] - (i >= window ? power[i - window] : 0);
    most = std::max(most, energy);
  }
  // A single channel counts double, as both speakers play it.
  return 10 * std::log10(most / window * kSpeakers / recording.channels.size());
}

float Peak(const Signal& signal) {
  const auto [lowest, highest] = std::ranges::minmax(signal);
  return std::max(-lowest, highest);
}

Recording Normalised(Recording recording, double loudness) {
  const double gain = std::pow(10, (loudness - Loudness(recording)) / 20);
  for (Signal& channel : recording.channels) {
    for (float& sample : channel) sample *= gain;
  }
  return recording;
}

}  // namespace sounds
