/*
 * Moves images between memory and files. SDL decodes what is read and encodes JPEGs, working on a
 * surface laid straight over the image's own pixels; QOI goes through EncodeQoi instead. An SDL
 * failure becomes an exception that names the file.
 */
#include "tools/atlas/Files.h"

#include <SDL_image.h>

#include <memory>
#include <stdexcept>

#include "tools/atlas/QoiEncoder.h"

namespace atlas {
namespace {

constexpr int kJpegQuality = 93;
constexpr int kBitsPerPixel = 32;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& why) {
  throw std::runtime_error(file.string() + ": " + why);
}

// A surface over the image's own pixels.
Surface ViewOf(const Image& image) {
  // The surface borrows the pixels, so the image must outlive it and have at least one pixel.
  return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(&image.At(0, 0)), image.Width(), image.Height(),
                                             kBitsPerPixel, image.Width() * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
          SDL_FreeSurface};
}

}  // namespace

Image ReadImage(const std::filesystem::path& file) {
  const Surface loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
  if (!loaded) Fail(file, SDL_GetError());
  Image image(loaded->w, loaded->h);
  // With blending on, half-transparent pixels would be mixed into the empty image and lose colour;
  // this copies all four channels as they are.
  SDL_SetSurfaceBlendMode(loaded.get(), SDL_BLENDMODE_NONE);
  if (SDL_BlitSurface(loaded.get(), nullptr, ViewOf(image).get(), nullptr) != 0) Fail(file, SDL_GetError());
  return image;
}

void WriteQoi(const std::filesystem::path& file, const Image& image) { WriteFile(file, EncodeQoi(image)); }

void WriteJpeg(const std::filesystem::path& file, const Image& image) {
  std::filesystem::create_directories(file.parent_path());
  if (IMG_SaveJPG(ViewOf(image).get(), file.c_str(), kJpegQuality) != 0) Fail(file, SDL_GetError());
}

}  // namespace atlas
