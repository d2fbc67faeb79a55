/*
 * Tries .ogg before .wav, so the .ogg wins when both exist; a file that cannot be examined counts
 * as missing.
 */
#include "platform/audio/ClipFile.h"

std::filesystem::path FindClipFile(const std::filesystem::path& resourceFolder, std::string_view clip) {
  for (const char* extension : {".ogg", ".wav"}) {
    std::filesystem::path file = resourceFolder / (std::string(clip) + extension);
    if (std::error_code error; std::filesystem::is_regular_file(file, error)) return file;
  }
  return {};
}
