#pragma once

#include <filesystem>

// The root of the source tree.
std::filesystem::path SourceFolder();

// The folder that holds the built programs and their resources/.
std::filesystem::path BuildFolder();

// A new, empty folder that is removed with everything in it when this goes.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};
