/*
 * Measures the committed sound clips and compares them with what the sound tool produces. One test
 * checks loudness, peaks and the ends of each channel, with a separate check for the two clips
 * that loop; the other makes all clips anew and subtracts the committed ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numeric>
#include <span>

#include "tests/support/Folders.h"
#include "tools/sounds/Clips.h"
#include "tools/sounds/Loudness.h"
#include "tools/support/WholeFiles.h"

namespace sounds {
namespace {

std::map<std::string, Recording> CommittedClips() {
  std::map<std::string, Recording> clips;
  for (const auto& entry : std::filesystem::directory_iterator(SourceFolder() / "resources/Sound")) {
    clips[entry.path().stem()] = DecodeWave(ReadFile(entry.path()));
  }
  return clips;
}

double Strength(std::span<const float> samples) {
  // Root mean square. The 0.0 makes the sum a double, and the samples must not be empty.
  return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / samples.size());
}

// Across the seam the wave bends no more sharply than just before it, and the sound does not drop out.
void ExpectNoSeam(Signal loop) {
  constexpr int kNear = 1000;
  // The last 1000 samples move to the front, so the seam now lies between samples 999 and 1000.
  std::rotate(loop.begin(), loop.end() - kNear, loop.end());
  const auto bend = [&](int i) { return std::abs(loop[i - 1] - 2 * loop[i] + loop[i + 1]); };
  float usual = 0;
  // Bends 1 to 998 touch only samples before the seam; those at 999 and 1000 reach across it.
  for (int i = 1; i < kNear - 1; ++i) usual = std::max(usual, bend(i));
  EXPECT_LE(std::max(bend(kNear - 1), bend(kNear)), usual);
  for (const int side : {0, kNear}) EXPECT_GT(Strength(std::span(loop).subspan(side, kNear)), Strength(loop) / 10);
}

TEST(ClipFilesTest, AreCleanEvenlyLoudAndWithoutClicksAtTheirEnds) {
  for (const auto& [name, clip] : CommittedClips()) {
    SCOPED_TRACE(name);
    // Music is counted 6 lower than its file measures, so its file may be that much louder than
    // the others.
    const double loudnessInGame = Loudness(clip) - (name == "music" ? 6 : 0);
    EXPECT_GT(loudnessInGame, -27);
    EXPECT_LT(loudnessInGame, -16);
    for (const Signal& channel : clip.channels) {
      EXPECT_LT(Peak(channel), 0.7);
      // A mean away from zero would shift the whole wave to one side.
      EXPECT_NEAR(std::accumulate(channel.begin(), channel.end(), 0.0) / channel.size(), 0, 0.001);
      if (name == "music" || name == "balls_move") {
        ExpectNoSeam(channel);
      } else {
        // A clip that does not loop has to start and end almost at zero, or it would click.
        EXPECT_LT(Peak({channel.front(), channel.back()}), 0.001);
      }
    }
  }
}

TEST(ClipFilesTest, AreWhatTheToolMakes) {
  const auto committed = CommittedClips();
  const auto made = MakeClips();
  ASSERT_EQ(made.size(), committed.size());
  for (const auto& [name, clip] : made) {
    SCOPED_TRACE(name);
    // at() throws for an unknown name, so together with the equal sizes both sets must hold the
    // same names.
    const Recording& file = committed.at(name);
    ASSERT_EQ(clip.rate, file.rate);
    ASSERT_EQ(clip.channels.size(), file.channels.size());
    for (size_t side = 0; side < clip.channels.size(); ++side) {
      Signal difference = clip.channels[side];
      // Adding the file with a factor of -1 leaves only the difference.
      Mix(difference, file.channels[side], 0, -1);
      EXPECT_LT(Peak(difference), 0.001) << "run velmora-sounds";  // processors round differently
    }
  }
}

}  // namespace
}  // namespace sounds
