#include "platform/video/TextureCache.h"

#include <malloc.h>

#include <algorithm>
#include <span>

#include "engine/draw/DrawList.h"
#include "platform/video/StripDecoding.h"
#include "platform/video/Strips.h"

namespace {

// A texture made in memory is quick to upload again, and its owner may be gone.
constexpr std::int64_t kIdleFramesOfPicture = 120;

// The C library's own first choice, which it would otherwise raise as big blocks come and go.
constexpr int kBytesKeptByHeap = 128 << 10;

void UploadArea(SDL_Texture* target, const Picture& picture, const Texture::Area& area) {
  const auto bytes = std::as_bytes(std::span(picture.rgba));
  const auto readRow = [&](int y, std::span<Color32> row) {
    std::ranges::copy(bytes.subspan((y * picture.width + area.x) * kBytesPerPixel, row.size_bytes()),
                      std::as_writable_bytes(row).begin());
  };
  CutIntoStrips(area.width, area.y, area.height, readRow, [&](int top, int rows, const std::vector<Color32>& strip) {
    const SDL_Rect rect{area.x, top, area.width, rows};
    SDL_UpdateTexture(target, &rect, strip.data(), area.width * kBytesPerPixel);
    return true;
  });
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer& renderer, std::filesystem::path resourceFolder)
    : renderer_(renderer), resourceFolder_(std::move(resourceFolder)) {
  // Pages, pictures and their strips run to megabytes and come and go with every scene, on several threads. Each goes
  // straight back to the system when dropped: kept by the heaps, they would add up to tens of megabytes.
  mallopt(M_MMAP_THRESHOLD, kBytesKeptByHeap);
}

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
  std::vector<FileCopy> fromFiles;
  for (const DrawList::Batch& batch : frame.batches) {
    if (!batch.texture) continue;
    const Texture& texture = *batch.texture;
    Copy& copy = copies_[texture.id];
    if (copy.pixels && copy.revision == texture.revision) continue;
    copy.fromFile = !texture.file.empty();
    if (!copy.fromFile) {
      UploadPicture(copy, texture);
      copy.revision = texture.revision;
    } else if (std::ranges::find(fromFiles, &copy, &FileCopy::copy) == fromFiles.end()) {
      fromFiles.push_back({&copy, &texture});
    }
  }
  if (!fromFiles.empty()) UploadFiles(fromFiles);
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

void TextureCache::UploadFiles(std::span<const FileCopy> fromFiles) {
  std::vector<std::filesystem::path> files;
  for (const FileCopy& file : fromFiles) files.push_back(resourceFolder_ / file.texture->file);
  try {
    StripDecoding decoding(files);
    while (std::optional<StripDecoding::Strip> strip = decoding.Next()) {
      Copy& copy = *fromFiles[strip->file].copy;
      if (strip->rows == 0) {
        Create(copy, strip->width, strip->height);
        continue;
      }
      const SDL_Rect rect{0, strip->top, strip->width, strip->rows};
      SDL_UpdateTexture(copy.pixels.get(), &rect, strip->pixels.data(), strip->width * kBytesPerPixel);
    }
  } catch (...) {
    // None is kept half drawn: each is read again when next wanted.
    for (const FileCopy& file : fromFiles) file.copy->pixels.reset();
    throw;
  }
  for (const FileCopy& file : fromFiles) file.copy->revision = file.texture->revision;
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
