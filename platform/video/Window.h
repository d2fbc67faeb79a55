#pragma once

#include <filesystem>
#include <glm/vec2.hpp>

#include "platform/video/Sdl.h"

// The game's window: on the desktop, or off screen where it needs no display and keeps its size.
class Window {
 public:
  enum class Kind { Desktop, Offscreen };

  // Throws, saying why, when there is no display.
  Window(Kind kind, glm::ivec2 size);

  SDL_Window& Handle() const { return *window_; }
  // In the pointer's units, which on a dense display are larger than pixels.
  glm::ivec2 Size() const;
  int RefreshRate() const;
  void SetIcon(const std::filesystem::path& file);

 private:
  struct Video {
    explicit Video(Kind kind);
    ~Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
  };

  Video video_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
};
