#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/ports/AudioPort.h"

// Notes what would have been heard.
class RecordingAudio : public AudioPort {
 public:
  struct Sound {
    int voice = 0;
    std::string clip;
    float volume = 1;
    bool loop = false;
  };

  bool HasClip(std::string_view clip) override;
  void Play(int voice, std::string_view clip, float volume, bool loop) override;
  void Stop(int voice) override { loops.erase(voice); }

  // How often a clip such as "Sound/win" was started.
  int Played(std::string_view clip) const;
  bool IsLooping(std::string_view clip) const;

  std::vector<Sound> sounds;         // every one started, in order
  std::map<int, std::string> loops;  // those still going, by voice
  // When set, only the clips of this resource folder exist; otherwise every clip does.
  std::filesystem::path resourceFolder;
};
