#pragma once

#include <string_view>

// Sound output on numbered voices, each playing one clip at a time. A clip is named by its resource path without
// the extension, such as "Sound/win".
class AudioPort {
 public:
  virtual ~AudioPort() = default;

  virtual bool HasClip(std::string_view clip) = 0;
  // Cuts off whatever the voice was playing.
  virtual void Play(int voice, std::string_view clip, float volume, bool loop) = 0;
  virtual void Stop(int voice) = 0;
};
