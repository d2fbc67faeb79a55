#pragma once

#include <filesystem>
#include <string_view>

// The file of a clip such as "Sound/win"; empty when there is none.
std::filesystem::path FindClipFile(const std::filesystem::path& resourceFolder, std::string_view clip);
