/*
 * Draws sprites one at a time, then packs a sheet's sprites into pages at two densities. The steps
 * pass each other only files in the work folder, so each sprite of a sheet must be drawn before
 * the sheet is packed. Packing reads the SVG's root again, because it needs the sprite's kind and
 * measures besides its pixels.
 */
#include "tools/atlas/Steps.h"

#include "tools/atlas/Files.h"
#include "tools/atlas/Rasteriser.h"
#include "tools/atlas/Sheet.h"
#include "tools/atlas/SpriteSource.h"

namespace atlas {
namespace {

std::string EscapedForMake(const std::filesystem::path& file) {
  std::string escaped;
  for (const char letter : file.string()) {
    if (letter == ' ' || letter == '#') escaped += '\\';
    escaped += letter;
  }
  return escaped;
}

}  // namespace

void DrawSprite(const Folders& folders, const std::string& sprite, const std::filesystem::path& cache) {
  const SpriteSource source = SpriteSource::Read(folders.sources / (sprite + ".svg"));
  const std::filesystem::path drawing = folders.work / (sprite + ".qoi");
  WriteQoi(drawing, Rasteriser(folders.work / sprite, cache).Draw(source));

  std::string rule = EscapedForMake(drawing) + ": " + EscapedForMake(source.file);
  for (const auto& library : LibrariesOf(source.file)) rule += " " + EscapedForMake(library);
  WriteFile(folders.work / (sprite + ".d"), rule + "\n");
}

void PackSheet(const Folders& folders, const std::filesystem::path& art, const std::string& sheet,
               const std::vector<std::string>& sprites) {
  // Clears out the backdrops of sprites that have left the sheet, which nothing below would
  // overwrite.
  std::filesystem::remove_all(art / "backdrops" / sheet);
  Sheet low(sheet), high(sheet);
  for (const std::string& sprite : sprites) {
    const SpriteSource source = SpriteSource::Read(folders.sources / (sprite + ".svg"));
    const Image drawing = ReadImage(folders.work / (sprite + ".qoi"));
    // The sprite must begin with the sheet's name and a slash: "ui/flags/de" in sheet "ui" becomes
    // "flags/de".
    const std::string name = sprite.substr(sheet.size() + 1);
    if (source.kind == SpriteSource::Kind::Backdrop) {
      const std::string file = "backdrops/" + sprite + ".jpg";
      WriteJpeg(art / file, drawing);
      low.AddBackdrop(name, source, drawing, file);
      high.AddBackdrop(name, source, drawing, file);
    } else {
      // Drawings have the 3x density, so halving one serves 1.5x; a backdrop has one file for
      // both.
      low.Add(name, source, drawing.Halved());
      high.Add(name, source, drawing);
    }
  }
  WriteFile(folders.work / (sheet + ".1.5x.tsv"), low.Write(art, "1.5x"));
  WriteFile(folders.work / (sheet + ".3x.tsv"), high.Write(art, "3x"));
}

}  // namespace atlas
