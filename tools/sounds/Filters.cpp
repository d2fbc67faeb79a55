/*
 * Filters signals sample by sample and halves the rate of loops. The two-pole functions each run a
 * fresh TwoPole, which starts from silence, over the whole signal and keep one of its three
 * outputs. LoopAtHalfRate instead weighs 49 neighbouring samples, reading round the ends of the
 * loop so that the seam is filtered like any other place.
 */
#include "tools/sounds/Filters.h"

#include <array>
#include <cmath>

namespace sounds {
namespace {

constexpr double kFlat = std::numbers::sqrt2 / 2;  // the sharpness at which a filter has no resonant bump

// A state-variable filter, which stays stable while its pitch moves.
class TwoPole {
 public:
  struct Bands {
    double low, band, high;
  };

  TwoPole(double hertz, double sharpness) : damping_(1 / sharpness) { Tune(hertz); }

  void Tune(double hertz) { step_ = std::tan(kTurn / 2 * hertz / kRate); }

  // Low, band and high depend on one another within the same sample, so `high` is solved for first
  // and the others follow from it. The two memories are updated last, as all three outputs need
  // their old values.
  Bands Next(double sample) {
    const double high = (sample - (damping_ + step_) * band_ - low_) / (1 + step_ * (damping_ + step_));
    const double band = step_ * high + band_;
    const double low = step_ * band + low_;
    band_ = step_ * high + band;
    low_ = step_ * band + low;
    return {low, band * damping_, high};
  }

 private:
  double damping_;
  double step_ = 0;
  double band_ = 0;
  double low_ = 0;
};

}  // namespace

Signal LowPassed(Signal signal, double hertz) {
  TwoPole filter(hertz, kFlat);
  for (float& sample : signal) sample = filter.Next(sample).low;
  return signal;
}

Signal HighPassed(Signal signal, double hertz) {
  TwoPole filter(hertz, kFlat);
  for (float& sample : signal) sample = filter.Next(sample).high;
  return signal;
}

Signal BandPassed(Signal signal, double fromHertz, double toHertz, double sharpness) {
  TwoPole filter(fromHertz, sharpness);
  for (size_t i = 0; i < signal.size(); ++i) {
    // The pitch moves by equal ratios in equal times: from 500 to 2000 Hz it is at 1000 halfway.
    filter.Tune(fromHertz * std::pow(toHertz / fromHertz, static_cast<double>(i) / signal.size()));
    signal[i] = filter.Next(signal[i]).band;
  }
  return signal;
}

Signal LoopAtHalfRate(const Signal& loop) {
  constexpr int kReach = 24;
  constexpr double kCutOff = 0.22;  // turns a sample
  std::array<double, 2 * kReach + 1> windowedSinc;
  for (int i = -kReach; i <= kReach; ++i) {
    // The middle tap is the limit of the formula, which would divide zero by zero there.
    const double sinc = i == 0 ? 2 * kCutOff : 2 * std::sin(kTurn * kCutOff * i) / (kTurn * i);
    windowedSinc[i + kReach] = sinc * (0.5 + 0.5 * std::cos(kTurn / 2 * i / kReach));
  }
  Signal half(loop.size() / 2);
  for (size_t i = 0; i < half.size(); ++i) {
    // Adding the loop's size keeps the unsigned index from passing below zero while 2 * i is less
    // than kReach.
    const size_t first = loop.size() + 2 * i - kReach;
    for (size_t tap = 0; tap < windowedSinc.size(); ++tap)
      half[i] += windowedSinc[tap] * loop[(first + tap) % loop.size()];
  }
  return half;
}

}  // namespace sounds
