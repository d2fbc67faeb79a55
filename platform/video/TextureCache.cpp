#include "platform/video/TextureCache.h"

#include <SDL_image.h>

#include <span>

#include "engine/draw/DrawList.h"

namespace {

// A texture made in memory is quick to upload again, and its owner may be gone.
constexpr std::int64_t kIdleFramesOfPicture = 120;

void Premultiply(std::span<std::uint8_t> rgba) {
  constexpr int kOpaque = 255;
  for (std::size_t at = 0; at < rgba.size(); at += kBytesPerPixel) {
    const int alpha = rgba[at + 3];
    if (alpha == kOpaque) continue;
    for (std::uint8_t& channel : rgba.subspan(at, 3)) channel = (channel * alpha + kOpaque / 2) / kOpaque;
  }
}

void UploadArea(SDL_Texture* target, const Picture& picture, const Texture::Area& area) {
  const int pitch = area.width * kBytesPerPixel;
  std::vector<std::uint8_t> pixels;
  pixels.reserve(static_cast<std::size_t>(pitch) * area.height);
  for (int y = area.y; y < area.y + area.height; ++y) {
    const auto row = picture.rgba.begin() + (y * picture.width + area.x) * kBytesPerPixel;
    pixels.insert(pixels.end(), row, row + pitch);
  }
  Premultiply(pixels);
  const SDL_Rect rect{area.x, area.y, area.width, area.height};
  SDL_UpdateTexture(target, &rect, pixels.data(), pitch);
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer& renderer, std::filesystem::path resourceFolder)
    : renderer_(renderer), resourceFolder_(std::move(resourceFolder)) {}

void TextureCache::Prepare(const DrawList& frame) {
  ++frame_;
  bool newBackdrop = false;
  for (const DrawList::Batch& batch : frame.batches) {
    if (!batch.texture) continue;
    Copy& copy = copies_[batch.texture->id];
    copy.lastFrame = frame_;
    newBackdrop |= batch.texture->opaque && !copy.pixels;
  }
  // Dropping comes first, so that two scenes' art is never held at once.
  DropUnused(newBackdrop);
  for (const DrawList::Batch& batch : frame.batches) {
    if (!batch.texture) continue;
    const Texture& texture = *batch.texture;
    Copy& copy = copies_[texture.id];
    if (copy.pixels && copy.revision == texture.revision) continue;
    copy.fromFile = !texture.file.empty();
    copy.fromFile ? UploadFile(copy, texture) : UploadPicture(copy, texture);
    copy.revision = texture.revision;
  }
}

SDL_Texture* TextureCache::CopyOf(const Texture& texture) const { return copies_.at(texture.id).pixels.get(); }

void TextureCache::DropUnused(bool newScene) {
  std::erase_if(copies_, [&](const auto& entry) {
    const std::int64_t idleFrames = frame_ - entry.second.lastFrame;
    return entry.second.fromFile ? newScene && idleFrames > 0 : idleFrames > kIdleFramesOfPicture;
  });
}

void TextureCache::Create(Copy& copy, int width, int height) {
  copy.pixels.reset(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
  if (!copy.pixels) ThrowSdlError("cannot make a texture");
  SDL_SetTextureScaleMode(copy.pixels.get(), SDL_ScaleModeLinear);
}

void TextureCache::UploadFile(Copy& copy, const Texture& texture) {
  const std::filesystem::path file = resourceFolder_ / texture.file;
  const Surface surface = AsRgba(Surface(IMG_Load(file.c_str())));
  if (!surface) ThrowSdlError("cannot read " + file.string());
  if (!texture.opaque) {
    Premultiply({static_cast<std::uint8_t*>(surface->pixels), static_cast<std::size_t>(surface->pitch) * surface->h});
  }
  Create(copy, surface->w, surface->h);
  SDL_UpdateTexture(copy.pixels.get(), nullptr, surface->pixels, surface->pitch);
}

void TextureCache::UploadPicture(Copy& copy, const Texture& texture) {
  const Picture& picture = texture.picture;
  const auto missed = static_cast<std::size_t>(texture.revision - copy.revision);
  if (copy.pixels && missed <= texture.changes.size()) {
    for (const Texture::Area& area : std::span(texture.changes).last(missed)) {
      UploadArea(copy.pixels.get(), picture, area);
    }
  } else {
    Create(copy, picture.width, picture.height);
    UploadArea(copy.pixels.get(), picture, {0, 0, picture.width, picture.height});
  }
}
