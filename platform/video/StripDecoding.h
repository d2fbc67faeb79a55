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

// Decodes picture files side by side into premultiplied strips of rows, on a few threads. A page in bands is shared
// out a band to a thread; any other picture goes to one thread whole. Only a few strips wait to be taken, so that no
// picture is held whole twice; the taker uploads them as they come.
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

  explicit StripDecoding(std::vector<std::filesystem::path> files);
  // Stops the decoding still going on.
  ~StripDecoding();
  StripDecoding(const StripDecoding&) = delete;
  StripDecoding& operator=(const StripDecoding&) = delete;

  // Waits for the next strip of any file, in no set order, but a file's first strip holds no rows and gives its size.
  // Empty once every file is done. Throws the first error that a file met, saying which.
  std::optional<Strip> Next();

 private:
  // A band of a page, or a whole picture.
  struct Job {
    std::size_t file = 0;
    int band = 0;
    bool whole = false;
  };

  void Work();
  void Decode(const Job& job);
  // False when the strip is no longer wanted.
  bool Hand(Strip strip);

  std::vector<std::filesystem::path> files_;
  std::vector<Job> jobs_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Strip> waiting_;
  std::size_t mostWaiting_ = 0;
  std::size_t nextJob_ = 0;
  std::size_t jobsDone_ = 0;
  std::exception_ptr error_;
  bool stopping_ = false;
  // Last, so that the threads have ended before anything they use is gone.
  std::vector<std::jthread> threads_;
};
