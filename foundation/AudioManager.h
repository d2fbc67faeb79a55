#pragma once

#include <array>
#include <string_view>

#include "engine/core/MonoSingleton.h"

class AudioSource;

// Plays the clips of resources/Sound by name: the music, up to five effects at once, and one looping effect. The
// player's two switches are read at every play. A clip that does not exist is silence.
class AudioManager final : public MonoSingleton<AudioManager> {
 public:
  // Does nothing when there is one already. The music starts with it.
  static void CreatAudioManager();

  void PlayMusic(std::string_view audioName);
  void StopMusic();
  bool IsMusicOn() const;
  // Starts or stops the music too.
  void SetMusic(bool isOn);

  // A sixth effect cuts off the oldest.
  void PlayEffect(std::string_view audioName);
  bool IsSoundOn() const;
  // What is already playing goes on.
  void SetSound(bool isOn);

  // Loops until it is stopped or replaced.
  void PlayEffectSeparate(std::string_view audioName);
  void StopEffectSeparate();

 private:
  static constexpr int kEffectSources = 5;

  void Awake() override;

  Ref<AudioSource> m_Bg;
  std::array<Ref<AudioSource>, kEffectSources> m_effect;
  Ref<AudioSource> m_effectSeparate;
  int index = 0;  // whose turn it is in m_effect
};
