/*
 * Plays music and effects through seven sources that Awake adds to one kept object. Each kind of
 * sound has its own source or sources, so that an effect does not interrupt the music. The
 * switches live in the preferences and default to on.
 */
#include "foundation/AudioManager.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/services/AudioSource.h"
#include "engine/services/Prefs.h"

namespace {

constexpr char ResourcesDir[] = "Sound/";
constexpr char kMusicClip[] = "music";
constexpr float kMusicVolume = 0.5f;
constexpr char kMusicKey[] = "music";
constexpr char kSoundKey[] = "sound";

std::string ClipPath(std::string_view audioName) { return ResourcesDir + std::string(audioName); }

void Replace(AudioSource& source, std::string_view audioName) {
  // The old clip stops even if the new one does not exist, which leaves the source silent.
  source.Stop();
  source.clip = ClipPath(audioName);
  if (AudioSource::HasClip(source.clip)) source.Play();
}

}  // namespace

void AudioManager::CreatAudioManager() {
  if (!Instance()) Scene::AddKeptObject("AudioManager").Add<AudioManager>();
}

void AudioManager::Awake() {
  MonoSingleton::Awake();
  m_Bg = GetObject().Add<AudioSource>();
  m_Bg->loop = true;
  m_Bg->volume = kMusicVolume;
  for (Ref<AudioSource>& effect : m_effect) effect = GetObject().Add<AudioSource>();
  m_effectSeparate = GetObject().Add<AudioSource>();
  m_effectSeparate->loop = true;
  // Comes after m_Bg has been made, since PlayMusic may start it at once.
  PlayMusic(kMusicClip);
}

void AudioManager::PlayMusic(std::string_view audioName) {
  // Unlike an effect, a missing music clip leaves the current music playing.
  if (IsMusicOn() && AudioSource::HasClip(ClipPath(audioName))) Replace(*m_Bg, audioName);
}

void AudioManager::StopMusic() { m_Bg->Stop(); }

bool AudioManager::IsMusicOn() const { return Prefs::GetInt(kMusicKey, 1) != 0; }

void AudioManager::SetMusic(bool isOn) {
  // Stored first, because PlayMusic reads the switch again.
  Prefs::SetInt(kMusicKey, isOn);
  if (isOn) {
    PlayMusic(kMusicClip);
  } else {
    StopMusic();
  }
}

void AudioManager::PlayEffect(std::string_view audioName) {
  if (!IsSoundOn()) return;
  Replace(*m_effect[index], audioName);
  // The turns run 0 to 4 and then back to 0; muted effects take no turn.
  index = (index + 1) % kEffectSources;
}

bool AudioManager::IsSoundOn() const { return Prefs::GetInt(kSoundKey, 1) != 0; }

void AudioManager::SetSound(bool isOn) { Prefs::SetInt(kSoundKey, isOn); }

void AudioManager::PlayEffectSeparate(std::string_view audioName) {
  if (IsSoundOn()) Replace(*m_effectSeparate, audioName);
}

void AudioManager::StopEffectSeparate() { m_effectSeparate->Stop(); }
