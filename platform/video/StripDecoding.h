#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/math/Color.h"

// Decodes picture files side by side, each on a thread of its own, into premultiplied strips of rows. Only a few
// strips of each file wait to be taken, so that no picture is held whole twice; the taker uploads them as they come.
class StripDecoding {
 public:
  struct Strip {
    std::size_t file = 0;  // its place in the list given
    int width = 0;         // of the whole picture, as is its height
    int height = 0;
    int top = 0;
    int rows = 0;
    std::vector<Color32> pixels;
  };

  explicit StripDecoding(const std::vector<std::filesystem::path>& files);
  // Stops the files still being decoded.
  ~StripDecoding();
  StripDecoding(const StripDecoding&) = delete;
  StripDecoding& operator=(const StripDecoding&) = delete;

  // Waits for the next strip of any file, each file's in order. A file's first strip holds no rows, and comes as soon
  // as its size is known. Empty once every file is done. Throws the first error that a file met, saying which.
  std::optional<Strip> Next();

 private:
  struct File {
    std::deque<Strip> waiting;
    bool done = false;
  };

  void Decode(std::size_t file, const std::filesystem::path& path);
  // False when the strip is no longer wanted.
  bool Hand(Strip strip);

  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<File> files_;
  std::exception_ptr error_;
  bool stopping_ = false;
  // Last, so that the threads have ended before anything they use is gone.
  std::vector<std::jthread> threads_;
};
