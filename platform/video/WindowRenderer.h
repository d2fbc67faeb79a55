#pragma once

#include <filesystem>

#include "engine/draw/Picture.h"
#include "platform/video/Letterbox.h"
#include "platform/video/TextureCache.h"

class SystemPort;

// Draws frames into a window, with bars where its shape is not the screen's.
class WindowRenderer {
 public:
  // Throws when there is no OpenGL to draw with.
  WindowRenderer(SDL_Window& window, std::filesystem::path resourceFolder, SystemPort& system);

  // Pixels a canvas unit, at the window's present size.
  float Density() const;

  void Draw(const DrawList& frame);
  // The whole window as last drawn. Only before Present().
  Picture ReadBack();
  // Shows the frame. Off screen it returns once the frame has really been drawn.
  void Present();

 private:
  glm::ivec2 OutputSize() const;
  void UseViewport(const SDL_Rect* viewport, Vec2 scale);

  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  TextureCache textures_;
  SystemPort& system_;
  bool failureLogged_ = false;
};
