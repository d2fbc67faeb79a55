#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <unordered_map>

#include "platform/video/Sdl.h"

struct DrawList;
struct Texture;

// The renderer's premultiplied copies of the textures. One is uploaded when first drawn, and dropped when a new
// scene does without it. The files that a frame first draws are decoded side by side.
class TextureCache {
 public:
  TextureCache(SDL_Renderer& renderer, std::filesystem::path resourceFolder);

  // Brings every texture of the frame up to date. Throws when a picture file cannot be read.
  void Prepare(const DrawList& frame);
  // Only for a texture of the prepared frame.
  SDL_Texture* CopyOf(const Texture& texture) const;

 private:
  struct Copy {
    Owned<SDL_Texture, SDL_DestroyTexture> pixels;
    int revision = 0;
    std::int64_t lastFrame = 0;
    bool fromFile = false;
  };

  struct FileCopy {
    Copy* copy;
    const Texture* texture;
  };

  void DropUnused(bool newScene);
  void Create(Copy& copy, int width, int height);
  // Their files are decoded side by side.
  void UploadFiles(std::span<const FileCopy> fromFiles);
  void UploadPicture(Copy& copy, const Texture& texture);

  SDL_Renderer& renderer_;
  std::filesystem::path resourceFolder_;
  std::unordered_map<std::uint64_t, Copy> copies_;
  std::int64_t frame_ = 0;
};
