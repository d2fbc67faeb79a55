/*
 * Runs a few threads that decode files into strips and pass them through one bounded queue to the
 * caller of Next. The constructor lists the jobs before it starts a thread; Work takes them in
 * order, and Decode sends each job's strips through Hand. One mutex guards the queue, the
 * counters, the error and the stop flag, and one condition wakes both the taker and the threads.
 */
#include "platform/video/StripDecoding.h"

#include <SDL_image.h>
#include <SDL_thread.h>

#include <algorithm>
#include <span>

#include "platform/video/QoiReader.h"
#include "platform/video/Sdl.h"
#include "platform/video/Strips.h"

namespace {

constexpr unsigned kMostThreads = 8;
// For each thread, so that one seldom waits while the textures are made.
constexpr std::size_t kWaitingStripsAThread = 1;

// Hands `rows` rows from `top` on over a strip at a time, until `hand(strip)` says no more.
template <typename ReadRow, typename Hand>
void Cut(int width, int height, int top, int rows, ReadRow readRow, Hand hand) {
  CutIntoStrips(width, top, rows, readRow, [&](int y, int count, std::vector<Color32>& pixels) {
    return hand({.width = width, .height = height, .top = y, .rows = count, .pixels = std::move(pixels)});
  });
}

template <typename Hand>
void CutBand(const std::filesystem::path& file, int band, Hand hand) {
  QoiReader page(file, band);
  const int top = band * page.RowsPerBand();
  // The band is read from its first row on, in order, so a row's number is not needed.
  const auto readRow = [&](int, std::span<Color32> row) { page.Read(row); };
  // The last band may be short: in a page of 150 rows with 64 a band, band 2 starts at row 128 and
  // has 22.
  Cut(page.Width(), page.Height(), top, std::min(page.RowsPerBand(), page.Height() - top), readRow, hand);
}

template <typename Hand>
void CutPicture(const std::filesystem::path& file, Hand hand) {
  const Surface surface(IMG_Load(file.c_str()));
  if (!surface) ThrowSdlError("cannot read " + file.string());
  // The size goes ahead as a strip without rows. A page's is queued by the constructor instead,
  // since several threads may share the page and none knows that it is first.
  if (!hand({.width = surface->w, .height = surface->h})) return;
  const auto readRow = [&](int y, std::span<Color32> row) {
    const char* source = static_cast<const char*>(surface->pixels) + y * surface->pitch;
    if (SDL_ConvertPixels(surface->w, 1, surface->format->format, source, surface->pitch, SDL_PIXELFORMAT_RGBA32,
                          row.data(), surface->w * kBytesPerPixel) != 0) {
      ThrowSdlError("cannot read " + file.string());
    }
  };
  Cut(surface->w, surface->h, 0, surface->h, readRow, hand);
}

}  // namespace

StripDecoding::StripDecoding(std::vector<std::filesystem::path> files) : files_(std::move(files)) {
  for (std::size_t file = 0; file < files_.size(); ++file) {
    if (files_[file].extension() != ".qoi") {
      jobs_.push_back({.file = file, .whole = true});
      continue;
    }
    // A page's size and bands are in its first and last few bytes.
    try {
      const QoiReader page(files_[file]);
      // No thread runs yet, so no lock is needed. These strips may exceed mostWaiting_; Hand then
      // waits until enough are taken.
      waiting_.push_back({.file = file, .width = page.Width(), .height = page.Height()});
      for (int band = 0; band < page.Bands(); ++band) jobs_.push_back({.file = file, .band = band});
    } catch (...) {
      // Kept for Next to throw; no thread is started.
      error_ = std::current_exception();
      return;
    }
  }
  const unsigned threads =
      std::min({kMostThreads, std::max(1u, std::thread::hardware_concurrency()), static_cast<unsigned>(jobs_.size())});
  mostWaiting_ = kWaitingStripsAThread * threads;
  threads_.reserve(threads);
  for (unsigned thread = 0; thread < threads; ++thread) {
    threads_.emplace_back([this] {
      Work();
      // SDL frees what it keeps for a thread, such as its last error, by itself only for the threads it made.
      SDL_TLSCleanup();
    });
  }
}

StripDecoding::~StripDecoding() {
  {
    const std::scoped_lock lock(mutex_);
    // Set under the lock, so that a thread about to wait in Hand cannot miss the wake-up. The
    // threads are joined afterwards, as the members are destroyed.
    stopping_ = true;
  }
  changed_.notify_all();
}

std::optional<StripDecoding::Strip> StripDecoding::Next() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return error_ || !waiting_.empty() || jobsDone_ == jobs_.size(); });
  // An error goes before strips still waiting, and stays set, so later calls throw it again.
  if (error_) std::rethrow_exception(error_);
  if (waiting_.empty()) return std::nullopt;
  Strip strip = std::move(waiting_.front());
  waiting_.pop_front();
  lock.unlock();
  changed_.notify_all();
  return strip;
}

void StripDecoding::Work() {
  for (;;) {
    Job job;
    {
      const std::scoped_lock lock(mutex_);
      if (stopping_ || error_ || nextJob_ == jobs_.size()) return;
      job = jobs_[nextJob_++];
    }
    std::exception_ptr error;
    try {
      Decode(job);
    } catch (...) {
      // An exception that left the thread would end the program, so it is carried to Next; only
      // the first is kept.
      error = std::current_exception();
    }
    {
      const std::scoped_lock lock(mutex_);
      if (error && !error_) error_ = error;
      // Counted after the job's last strip is queued, so Next cannot report the end while one is
      // still to come.
      ++jobsDone_;
    }
    changed_.notify_all();
  }
}

void StripDecoding::Decode(const Job& job) {
  const auto hand = [&](Strip strip) {
    strip.file = job.file;
    return Hand(std::move(strip));
  };
  job.whole ? CutPicture(files_[job.file], hand) : CutBand(files_[job.file], job.band, hand);
}

bool StripDecoding::Hand(Strip strip) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return stopping_ || waiting_.size() < mostWaiting_; });
  if (stopping_) return false;
  waiting_.push_back(std::move(strip));
  lock.unlock();
  // Wakes all, since threads waiting for room share the condition with the taker, and waking one
  // might miss the taker.
  changed_.notify_all();
  return true;
}
