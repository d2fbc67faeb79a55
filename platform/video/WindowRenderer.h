#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/draw/Picture.h"
#include "platform/video/Letterbox.h"
#include "platform/video/StillLayers.h"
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
  // The batches from `first` to `end`, on the screen where the box puts it.
  void DrawBatches(const DrawList& frame, std::size_t first, const Letterbox& box, std::size_t end = SIZE_MAX);
  // Draws the frame's first batches into a texture of the screen's size, to be shown in their place.
  void Hold(const DrawList& frame, std::size_t batches, const Letterbox& box);
  glm::ivec2 HeldSize() const;

  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  TextureCache textures_;
  SystemPort& system_;
  bool failureLogged_ = false;
  // A frame's bottom batches that stay as they were: in a level, the ground and the track under the balls, which are
  // two thirds of its triangles and two screens of blending. Shown from one texture while they last.
  StillLayers stillLayers_;
  Owned<SDL_Texture, SDL_DestroyTexture> held_;
  std::size_t heldBatches_ = 0;
};
