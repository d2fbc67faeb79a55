/*
 * Reads and replaces whole files, reporting failure through the return value.
 */
#include "platform/files/FileAccess.h"

#include <fstream>

std::optional<std::string> TryReadFile(const std::filesystem::path& file) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) return {};
  std::string bytes(size, '\0');
  // Reading fewer bytes than the size promised sets the fail state, so a file that shrank
  // meanwhile gives nothing.
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return {};
  return bytes;
}

bool ReplaceFile(const std::filesystem::path& file, std::string_view bytes) {
  const std::filesystem::path draft = file.string() + ".part";
  std::ofstream out(draft, std::ios::binary);
  out.write(bytes.data(), std::ssize(bytes));
  // Closing flushes the last bytes, so a full disk shows in `out` before the rename can replace
  // the good file.
  out.close();
  std::error_code error;
  if (out) std::filesystem::rename(draft, file, error);
  if (out && !error) return true;
  std::filesystem::remove(draft, error);
  return false;
}
