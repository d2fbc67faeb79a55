#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "tools/atlas/Image.h"

// Reading and writing whole files. Each throws when it fails; the writers make the folders they need.
namespace atlas {

std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

Image ReadImage(const std::filesystem::path& file);
void WriteQoi(const std::filesystem::path& file, const Image& image);
void WriteJpeg(const std::filesystem::path& file, const Image& image);

}  // namespace atlas
