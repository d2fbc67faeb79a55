#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Nothing when there is no such file or it cannot be read.
std::optional<std::string> TryReadFile(const std::filesystem::path& file);

// Writes under another name and renames, so that the file is whole or as it was.
bool ReplaceFile(const std::filesystem::path& file, std::string_view bytes);
