/*
 * Makes the folder, opens it and holds an exclusive lock on that descriptor for as long as the
 * object lives.
 */
#include "platform/store/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <stdexcept>
#include <system_error>

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!error && access(folder.c_str(), W_OK) == 0) descriptor_ = open(folder.c_str(), O_DIRECTORY | O_CLOEXEC);
  if (descriptor_ < 0) {
    // access and open report through errno, while create_directories has filled the error itself.
    if (!error) error.assign(errno, std::generic_category());
    throw std::system_error(error, "cannot write to the data folder " + folder.string());
  }
  // Any other failure is a file system without locks, which is no reason not to play.
  if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // The destructor does not run after a constructor throws, so the descriptor is closed here.
    close(descriptor_);
    throw std::runtime_error("another copy of the game is already running on the data folder " + folder.string());
  }
}

DataFolderLock::~DataFolderLock() { close(descriptor_); }
