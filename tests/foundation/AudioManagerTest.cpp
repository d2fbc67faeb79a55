/*
 * Plays music and effects through AudioManager and reads what the recording audio device was told.
 * sounds lists what was started and can be cleared between parts of a test, while loops holds what
 * is still looping. The switches are checked both at once and in the saved values.
 */
#include <set>

#include "foundation/AudioManager.h"
#include "tests/foundation/ServicesTest.h"

namespace {

using AudioManagerTest = ServicesTest;

TEST_F(AudioManagerTest, TheMusicSwitchActsAtOnceAndIsRemembered) {
  Start();
  EXPECT_TRUE(run->audio.IsLooping("Sound/music"));
  EXPECT_EQ(run->audio.sounds.at(0).volume, 0.5f);
  AudioManager::Instance()->SetMusic(false);
  EXPECT_FALSE(run->audio.IsLooping("Sound/music"));
  Restart();
  EXPECT_FALSE(run->audio.IsLooping("Sound/music"));
  AudioManager::Instance()->SetMusic(true);
  run->audio.resourceFolder = BuildFolder() / "resources";
  AudioManager::Instance()->PlayMusic("no such clip");
  EXPECT_TRUE(run->audio.IsLooping("Sound/music"));
}

TEST_F(AudioManagerTest, FiveEffectsSoundTogetherAndNoneCutsOffALoop) {
  Start();
  AudioManager::Instance()->PlayEffectSeparate("balls_move");
  // Forgets the music and the loop as sounds, so that the indices below count effects alone; both
  // keep looping.
  run->audio.sounds.clear();
  for (int effect = 0; effect < 6; ++effect) AudioManager::Instance()->PlayEffect("bomb");
  std::set<int> voices;
  for (const auto& sound : run->audio.sounds) voices.insert(sound.voice);
  EXPECT_EQ(voices.size(), 5u);
  // With five voices for effects, the sixth effect takes over the voice of the first.
  EXPECT_EQ(run->audio.sounds.at(5).voice, run->audio.sounds.at(0).voice);
  EXPECT_EQ(run->audio.loops.size(), 2u);
}

TEST_F(AudioManagerTest, SwitchingSoundOffLeavesALoopToItsOwner) {
  Start();
  AudioManager& audio = *AudioManager::Instance();
  audio.PlayEffectSeparate("balls_move");
  audio.SetSound(false);
  run->audio.sounds.clear();
  audio.PlayEffect("bomb");
  audio.PlayEffectSeparate("other");
  // With sound off neither a new effect nor a new loop starts, but the loop already running goes
  // on until StopEffectSeparate().
  EXPECT_TRUE(run->audio.sounds.empty());
  EXPECT_TRUE(run->audio.IsLooping("Sound/balls_move"));
  audio.StopEffectSeparate();
  EXPECT_FALSE(run->audio.IsLooping("Sound/balls_move"));
  EXPECT_EQ(Saved("sound"), PrefValue(0));
}

}  // namespace
