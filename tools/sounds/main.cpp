/*
 * Writes each clip that MakeClips gives to a WAV file of its name, and ends with a message and a
 * failure code on a standard exception.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "tools/sounds/Clips.h"
#include "tools/support/WholeFiles.h"

int main(int argc, char** argv) try {
  std::filesystem::path folder = "resources/Sound";
  CLI::App options("Synthesises the music and every sound effect.");
  options.add_option("folder", folder, "Where the WAV files go")->capture_default_str();
  // The macro itself returns from main after --help or a bad argument, before anything is written.
  CLI11_PARSE(options, argc, argv);

  for (const auto& [name, clip] : sounds::MakeClips()) WriteFile(folder / (name + ".wav"), sounds::EncodeWave(clip));
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << "error: " << error.what() << '\n';
  return EXIT_FAILURE;
}
