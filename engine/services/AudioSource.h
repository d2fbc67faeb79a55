#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"

// One voice of sound output. Clips are named by their resource path, such as "Sound/win".
class AudioSource final : public Component {
 public:
  AudioSource();

  static bool HasClip(std::string_view clip);

  // Plays `clip` from its start, cutting off what was playing. A clip that does not exist is silence.
  void Play();
  void Stop();

  std::string clip;
  float volume = 1;
  bool loop = false;

 private:
  void OnDestroy() override { Stop(); }

  int voice_;
};
