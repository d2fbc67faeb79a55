#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/ports/AudioPort.h"
#include "platform/audio/Limiter.h"

class SystemPort;
struct Mix_Chunk;
struct _Mix_Music;

// Plays the resources' .wav and .ogg clips. Short ones are decoded once and kept; a long loop is streamed from its
// file. With no sound device, or with no folder for the clips, it says so once and stays silent.
class MixerAudio : public AudioPort {
 public:
  MixerAudio(std::filesystem::path resourceFolder, SystemPort& system);
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  bool HasClip(std::string_view clip) override;
  void Play(int voice, std::string_view name, float volume, bool loop) override;
  void Stop(int voice) override;

  // Holds every voice where it is, or lets them go on.
  void SetPaused(bool paused);

 private:
  struct Clip {
    std::filesystem::path file;  // empty when there is no such clip
    std::uintmax_t bytes = 0;
    Mix_Chunk* decoded = nullptr;
  };

  Clip& Find(std::string_view name);
  void SayIfFolderIsMissing(std::string_view clip);
  bool Stream(int voice, const Clip& clip, int volume);
  bool PlayDecoded(int voice, Clip& clip, int volume, bool loop);

  std::filesystem::path resourceFolder_;
  SystemPort& system_;
  bool open_;
  Limiter limiter_;
  std::map<std::string, Clip, std::less<>> clips_;
  std::map<int, int> voiceOnChannel_;
  std::set<std::filesystem::path> missingFolders_;
  _Mix_Music* stream_ = nullptr;
  std::optional<int> streamingVoice_;
};
