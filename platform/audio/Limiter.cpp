#include "platform/audio/Limiter.h"

#include <cmath>

namespace {

constexpr double kCeiling = 0.95;
constexpr double kRecoveryPerSample = 1e-4;  // most of the way back in a quarter of a second of stereo

}  // namespace

void Limiter::Apply(std::span<float> samples) {
  for (float& sample : samples) {
    gain_ += (1 - gain_) * kRecoveryPerSample;
    if (std::abs(sample) * gain_ > kCeiling) gain_ = kCeiling / std::abs(sample);
    sample *= gain_;
  }
}
