/*
 * Feeds the limiter a sine wave that is quiet, then six times louder, then quiet again, and checks
 * that the loud part is turned down as a whole and the quiet parts keep their level.
 */
#include "platform/audio/Limiter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

TEST(LimiterTest, TurnsAPileUpDownWithoutFlatteningItAndThenRecovers) {
  constexpr int kThird = 80000;
  const auto wave = [](int i) { return std::sin(i * 0.05f); };
  std::vector<float> mix;
  mix.reserve(3 * kThird);
  for (int i = 0; i < 3 * kThird; ++i) mix.push_back(wave(i) * (i / kThird == 1 ? 3 : 0.5f));

  Limiter().Apply(mix);

  for (const float sample : mix) ASSERT_LT(std::abs(sample), 1);
  // Looks at the end of each third, when the gain has settled. A period is about 126 samples, so
  // 200 cover a full wave: clipped peaks would stray from the sine scaled to 0.95.
  for (int i = kThird - 200; i < kThird; ++i) {
    ASSERT_EQ(mix[i], 0.5f * wave(i));
    ASSERT_NEAR(mix[kThird + i], 0.95f * wave(kThird + i), 0.02f);
    ASSERT_NEAR(mix[2 * kThird + i], 0.5f * wave(2 * kThird + i), 0.001f);
  }
}

}  // namespace
