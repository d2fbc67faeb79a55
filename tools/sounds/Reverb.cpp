#include "tools/sounds/Reverb.h"

#include <array>
#include <cmath>
#include <numeric>

#include "tools/sounds/Filters.h"

namespace sounds {
namespace {

// In seconds, with no common beat, so that no pitch rings longer than its neighbours.
constexpr std::array kEchoDelays{0.0233, 0.0293, 0.0359, 0.0419, 0.0479, 0.0563, 0.0641, 0.0733};
constexpr std::array kBlurDelays{0.0047, 0.0071, 0.0113};
constexpr float kBlur = 0.6f;
constexpr float kTrebleLoss = 0.3f;
constexpr double kLowestEchoHertz = 220;  // echoes of the bass are only mud

// Smears every sample in time and leaves the spectrum as it is.
void Blur(Signal& signal, double delay) {
  Signal line(Samples(delay));
  for (size_t i = 0; i < signal.size(); ++i) {
    float& delayed = line[i % line.size()];
    const float fed = signal[i] + kBlur * delayed;
    signal[i] = delayed - kBlur * fed;
    delayed = fed;
  }
}

// Delay lines, each of which feeds all the others.
Signal Echoes(Signal signal, const Room& room) {
  constexpr size_t kLines = kEchoDelays.size();
  std::array<Signal, kLines> lines;
  std::array<float, kLines> kept;
  std::array<float, kLines> heard{};
  for (size_t n = 0; n < kLines; ++n) {
    lines[n].resize(Samples(kEchoDelays[n] * room.size));
    kept[n] = std::pow(0.001, TimeOf(lines[n].size()) / room.seconds);
  }
  for (size_t i = 0; i < signal.size(); ++i) {
    for (size_t n = 0; n < kLines; ++n)
      heard[n] = std::lerp(lines[n][i % lines[n].size()] * kept[n], heard[n], kTrebleLoss);
    const float sum = std::accumulate(heard.begin(), heard.end(), 0.f);
    for (size_t n = 0; n < kLines; ++n) {
      lines[n][i % lines[n].size()] = (n % 2 ? signal[i] : -signal[i]) + heard[(n + 1) % kLines] - sum * 2 / kLines;
    }
    signal[i] = sum / std::sqrt(kLines);
  }
  return signal;
}

}  // namespace

Signal Reverberated(Signal signal, const Room& room) {
  signal.resize(signal.size() + Samples(room.seconds));
  Signal sent = HighPassed(signal, kLowestEchoHertz);
  for (const double delay : kBlurDelays) Blur(sent, delay * room.size);
  Mix(signal, Echoes(std::move(sent), room), 0, room.wetness);
  return signal;
}

}  // namespace sounds
