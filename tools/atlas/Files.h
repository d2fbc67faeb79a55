#pragma once

#include <filesystem>

#include "tools/atlas/Image.h"
#include "tools/support/WholeFiles.h"

// Reading and writing picture files. Each throws when it fails; the writers make the folders they need.
namespace atlas {

Image ReadImage(const std::filesystem::path& file);
void WriteQoi(const std::filesystem::path& file, const Image& image);
void WriteJpeg(const std::filesystem::path& file, const Image& image);

}  // namespace atlas
