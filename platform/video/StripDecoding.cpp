#include "platform/video/StripDecoding.h"

#include <SDL_image.h>
#include <SDL_thread.h>

#include <algorithm>
#include <span>

#include "platform/video/Premultiply.h"
#include "platform/video/QoiReader.h"
#include "platform/video/Sdl.h"

namespace {

constexpr int kStripRows = 32;
// Enough that a thread seldom waits while the textures are made.
constexpr std::size_t kWaitingStrips = 8;

// Hands the picture over: first its size, then a strip at a time, until `hand(strip)` says no more. `readRow(y,
// pixels)` is asked for each row in turn.
template <typename ReadRow, typename Hand>
void Cut(int width, int height, ReadRow readRow, Hand hand) {
  if (!hand({.width = width, .height = height})) return;
  for (int top = 0; top < height; top += kStripRows) {
    StripDecoding::Strip strip{
        .width = width, .height = height, .top = top, .rows = std::min(kStripRows, height - top)};
    strip.pixels.resize(static_cast<std::size_t>(width) * strip.rows);
    for (int row = 0; row < strip.rows; ++row) {
      readRow(top + row, std::span(strip.pixels).subspan(static_cast<std::size_t>(row) * width, width));
    }
    Premultiply(strip.pixels);
    if (!hand(std::move(strip))) return;
  }
}

template <typename Hand>
void CutFile(const std::filesystem::path& file, Hand hand) {
  if (file.extension() == ".qoi") {
    QoiReader page(file);
    // It reads the rows in order, which is how they are asked for.
    const auto readRow = [&](int, std::span<Color32> row) { page.Read(row); };
    Cut(page.Width(), page.Height(), readRow, hand);
    return;
  }
  const Surface surface(IMG_Load(file.c_str()));
  if (!surface) ThrowSdlError("cannot read " + file.string());
  const auto readRow = [&](int y, std::span<Color32> row) {
    const char* source = static_cast<const char*>(surface->pixels) + y * surface->pitch;
    if (SDL_ConvertPixels(surface->w, 1, surface->format->format, source, surface->pitch, SDL_PIXELFORMAT_RGBA32,
                          row.data(), surface->w * kBytesPerPixel) != 0) {
      ThrowSdlError("cannot read " + file.string());
    }
  };
  Cut(surface->w, surface->h, readRow, hand);
}

}  // namespace

StripDecoding::StripDecoding(const std::vector<std::filesystem::path>& files) : files_(files.size()) {
  threads_.reserve(files.size());
  for (std::size_t file = 0; file < files.size(); ++file) {
    threads_.emplace_back([this, file, path = files[file]] {
      Decode(file, path);
      // SDL frees what it keeps for a thread, such as its last error, by itself only for the threads it made.
      SDL_TLSCleanup();
    });
  }
}

StripDecoding::~StripDecoding() {
  {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
}

std::optional<StripDecoding::Strip> StripDecoding::Next() {
  std::unique_lock lock(mutex_);
  for (;;) {
    if (error_) std::rethrow_exception(error_);
    bool allDone = true;
    for (File& file : files_) {
      if (!file.waiting.empty()) {
        Strip strip = std::move(file.waiting.front());
        file.waiting.pop_front();
        lock.unlock();
        changed_.notify_all();
        return strip;
      }
      allDone = allDone && file.done;
    }
    if (allDone) return std::nullopt;
    changed_.wait(lock);
  }
}

void StripDecoding::Decode(std::size_t file, const std::filesystem::path& path) {
  std::exception_ptr error;
  try {
    CutFile(path, [&](Strip strip) {
      strip.file = file;
      return Hand(std::move(strip));
    });
  } catch (...) {
    error = std::current_exception();
  }
  {
    const std::scoped_lock lock(mutex_);
    if (error && !error_) error_ = error;
    files_[file].done = true;
  }
  changed_.notify_all();
}

bool StripDecoding::Hand(Strip strip) {
  std::unique_lock lock(mutex_);
  File& file = files_[strip.file];
  changed_.wait(lock, [&] { return stopping_ || file.waiting.size() < kWaitingStrips; });
  if (stopping_) return false;
  file.waiting.push_back(std::move(strip));
  lock.unlock();
  changed_.notify_all();
  return true;
}
