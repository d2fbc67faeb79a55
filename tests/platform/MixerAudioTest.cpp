/*
 * Drives the audio port through SDL's mixer without a real sound card and asks the mixer itself
 * what is playing. Open writes three clips into a temporary folder, picks the SDL driver and
 * builds the port on them. The tests cover how voices map to mixer channels and the music stream,
 * and that each kind of trouble is logged once while later calls stay harmless.
 */
#include "platform/audio/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include "platform/files/FileAccess.h"
#include "platform/headless/RecordingSystem.h"
#include "tests/support/Folders.h"

namespace {

std::string SilentWave(std::uint32_t seconds) {
  constexpr std::uint32_t kRate = 44100;
  const auto word = [](std::uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
  const std::uint32_t bytes = seconds * kRate * 2;
  // A RIFF header in little-endian words, two of which pack a pair of 16-bit fields: 1 << 16 | 1
  // is one channel of PCM, 16 << 16 | 2 is 16 bits a sample and 2 bytes a frame. One second is
  // 88,200 bytes of data, and the 36 counts the header after the size field.
  return "RIFF" + word(36 + bytes) + "WAVEfmt " + word(16) + word(1 << 16 | 1) + word(kRate) + word(kRate * 2) +
         word(16 << 16 | 2) + "data" + word(bytes) + std::string(bytes, '\0');
}

class MixerAudioTest : public testing::Test {
 protected:
  MixerAudio Open(const char* driver) {
    ReplaceFile(folder_.Path() / "roll.wav", SilentWave(1));
    ReplaceFile(folder_.Path() / "music.wav", SilentWave(20));
    ReplaceFile(folder_.Path() / "broken.wav", "RIFF");
    // Has to come before the port opens the device. The override priority beats a driver set in
    // the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    return {folder_.Path(), system_};
  }

  TemporaryFolder folder_;
  RecordingSystem system_;
};

TEST_F(MixerAudioTest, EachVoicePlaysOneClipAndLongLoopsAreStreamed) {
  MixerAudio audio = Open("dummy");
  audio.Play(1000, "music", 1, true);
  EXPECT_TRUE(Mix_PlayingMusic());
  // The 20-second loop runs as the mixer's music, so no channel is in use; the one-second clip
  // below does take channels.
  EXPECT_EQ(Mix_Playing(-1), 0);

  audio.Play(1, "roll", 1, true);
  audio.Play(1, "roll", 1, true);
  audio.Play(2, "roll", 1, true);
  // Three calls but two voices: playing again on voice 1 replaces its sound instead of adding one.
  EXPECT_EQ(Mix_Playing(-1), 2);

  audio.Stop(1);
  audio.Play(3, "roll", 1, true);  // on the channel that voice 1 had
  // Voice 1 no longer owns that channel, so stopping it again must leave voice 3 playing.
  audio.Stop(1);
  EXPECT_EQ(Mix_Playing(-1), 2);
  EXPECT_TRUE(Mix_PlayingMusic());
  audio.Stop(1000);
  EXPECT_FALSE(Mix_PlayingMusic());

  audio.Play(4, "broken", 1, false);
  audio.Play(4, "broken", 1, false);
  EXPECT_THAT(system_.log, testing::ElementsAre(testing::HasSubstr("broken.wav")));
}

TEST_F(MixerAudioTest, WithNoDeviceItKnowsItsClipsAndStaysSilent) {
  // SDL has no driver of this name, so opening the device fails. Clips are still found by name,
  // and the calls below do nothing.
  MixerAudio audio = Open("none");
  EXPECT_TRUE(audio.HasClip("roll"));
  EXPECT_FALSE(audio.HasClip("missing"));
  audio.Play(0, "music", 1, true);
  audio.SetPaused(true);
  audio.Stop(0);
  EXPECT_THAT(system_.log, testing::ElementsAre(testing::HasSubstr("no sound device")));
}

TEST_F(MixerAudioTest, AMissingFolderOfClipsIsToldOnceAndLeavesTheGameSilent) {
  MixerAudio audio = Open("dummy");
  EXPECT_FALSE(audio.HasClip("Sound/music"));
  audio.Play(0, "Sound/music", 1, true);
  audio.Play(1, "Sound/roll", 1, false);
  EXPECT_FALSE(audio.HasClip("missing"));
  EXPECT_FALSE(Mix_PlayingMusic());
  EXPECT_THAT(system_.log,
              testing::ElementsAre(testing::AllOf(testing::HasSubstr("sounds are missing"), testing::HasSubstr("Sound"),
                                                  testing::HasSubstr("silent"))));
}

}  // namespace
