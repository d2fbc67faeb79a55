#include "platform/video/TextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <span>

#include "engine/draw/DrawList.h"
#include "platform/video/QoiReader.h"

namespace {

// A texture made in memory is quick to upload again, and its owner may be gone.
constexpr std::int64_t kIdleFramesOfPicture = 120;

constexpr int kStripRows = 32;

void Premultiply(std::span<Color32> pixels) {
  constexpr unsigned kOpaque = 255;
  for (Color32& pixel : pixels) {
    if (pixel.a == kOpaque) continue;
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
      *channel = (*channel * pixel.a + kOpaque / 2) / kOpaque;
  }
}

// Uploads a strip at a time, so that no second copy of a page is ever held. `readRow(y, pixels)` is asked for each row
// of the area in turn.
template <typename ReadRow>
void Upload(SDL_Texture* target, const Texture::Area& area, ReadRow readRow) {
  const auto width = static_cast<std::size_t>(area.width);
  std::vector<Color32> strip;
  for (int top = area.y; top < area.y + area.height; top += kStripRows) {
    const SDL_Rect rect{area.x, top, area.width, std::min(kStripRows, area.y + area.height - top)};
    strip.resize(width * rect.h);
    for (int row = 0; row < rect.h; ++row) readRow(top + row, std::span(strip).subspan(row * width, width));
    Premultiply(strip);
    SDL_UpdateTexture(target, &rect, strip.data(), area.width * kBytesPerPixel);
  }
}

void UploadArea(SDL_Texture* target, const Picture& picture, const Texture::Area& area) {
  Upload(target, area, [&](int y, std::span<Color32> row) {
    std::ranges::copy(
        std::as_bytes(std::span(picture.rgba)).subspan((y * picture.width + area.x) * kBytesPerPixel, row.size_bytes()),
        std::as_writable_bytes(row).begin());
  });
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
  if (file.extension() == ".qoi") {
    QoiReader page(file);
    Create(copy, page.Width(), page.Height());
    Upload(copy.pixels.get(), {0, 0, page.Width(), page.Height()},
           [&](int, std::span<Color32> row) { page.Read(row); });
    return;
  }
  const Surface surface(IMG_Load(file.c_str()));
  if (!surface) ThrowSdlError("cannot read " + file.string());
  Create(copy, surface->w, surface->h);
  Upload(copy.pixels.get(), {0, 0, surface->w, surface->h}, [&](int y, std::span<Color32> row) {
    const char* source = static_cast<const char*>(surface->pixels) + y * surface->pitch;
    if (SDL_ConvertPixels(surface->w, 1, surface->format->format, source, surface->pitch, SDL_PIXELFORMAT_RGBA32,
                          row.data(), surface->w * kBytesPerPixel) != 0) {
      ThrowSdlError("cannot read " + file.string());
    }
  });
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
