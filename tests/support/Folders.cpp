/*
 * Finds the source and build folders and makes temporary ones that clean up after themselves.
 */
#include "tests/support/Folders.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

std::filesystem::path SourceFolder() { return SOURCE_DIR; }

std::filesystem::path BuildFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "velmora-test-XXXXXX";
  // mkdtemp writes the chosen name over the X's, so `pattern` is the real path afterwards.
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // A destructor must not throw, so a failed removal is passed over.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}
