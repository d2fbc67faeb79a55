/*
 * Reads or writes a file in one go, byte for byte through binary streams.
 */
#include "tools/support/WholeFiles.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  // Flushing here brings out a failed write while it can still be reported; the destructor would
  // swallow it.
  if (!(out << bytes << std::flush)) throw std::runtime_error(file.string() + ": cannot be written");
}
