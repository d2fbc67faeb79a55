#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The two steps that the build runs. A sprite is named by its path without the suffix, as in "ui/flags/de".
namespace atlas {

struct Folders {
  std::filesystem::path sources;  // SHEET/NAME.svg
  std::filesystem::path work;     // what passes between the steps
};

// Draws one sprite into work/SPRITE.qoi and lists the libraries it used in work/SPRITE.d, for the build.
void DrawSprite(const Folders& folders, const std::string& sprite, const std::filesystem::path& cache);

// Packs a sheet's drawn sprites into pages under `art`, and writes their lines of each index to work/SHEET.DENSITY.tsv.
void PackSheet(const Folders& folders, const std::filesystem::path& art, const std::string& sheet,
               const std::vector<std::string>& sprites);

}  // namespace atlas
