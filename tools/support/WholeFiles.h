#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Both throw std::runtime_error when they fail. Writing makes the folders it needs.
std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, std::string_view bytes);
