/*
 * Runs one build step, draw or pack, as the command line asks. Wrong usage and exceptions from the
 * step both end in a message on stderr and a failing exit status, which tells the build to stop.
 */
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "tools/atlas/Steps.h"

namespace {

constexpr char kUsage[] =
    "usage: velmora-atlas draw SOURCES WORK SPRITE\n"
    "       velmora-atlas pack SOURCES WORK ART SHEET SPRITE...\n";

std::filesystem::path CacheFolder() {
  // The variable wins over the home folder; with neither set the path is empty.
  if (const char* chosen = std::getenv("VELMORA_ART_CACHE")) return chosen;
  if (const char* home = std::getenv("HOME")) return std::filesystem::path(home) / ".cache/velmora-art";
  return {};
}

}  // namespace

int main(int argc, char** argv) try {
  const std::vector<std::string> words(argv + 1, argv + argc);
  if (words.size() == 4 && words[0] == "draw") {
    atlas::DrawSprite({words[1], words[2]}, words[3], CacheFolder());
  } else if (words.size() >= 5 && words[0] == "pack") {
    // The sprites are all the words after SHEET, and there may be none.
    atlas::PackSheet({words[1], words[2]}, words[3], words[4], {words.begin() + 5, words.end()});
  } else {
    std::cerr << kUsage;
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << "error: " << error.what() << '\n';
  return EXIT_FAILURE;
}
