/*
 * Reads both tables, makes every file's text in memory and only then writes, so an exception while
 * reading or making leaves the resources as they were.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "tools/levels/LevelFiles.h"
#include "tools/support/WholeFiles.h"

int main(int argc, char** argv) try {
  std::filesystem::path tables = "tools/levels";
  std::filesystem::path resources = "resources";
  CLI::App options("Makes every level's files from layouts.txt and campaign.txt.");
  options.add_option("--tables", tables, "The folder of the two tables")->capture_default_str();
  options.add_option("--resources", resources, "The folder of Map/ and Content/")->capture_default_str();
  // On --help or a bad option the macro returns from main here, before any file is read.
  CLI11_PARSE(options, argc, argv);

  const auto files = levels::MakeLevelFiles(ReadFile(tables / "layouts.txt"), ReadFile(tables / "campaign.txt"));
  for (const auto& [name, text] : files) WriteFile(resources / name, text);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << "error: " << error.what() << '\n';
  return EXIT_FAILURE;
}
