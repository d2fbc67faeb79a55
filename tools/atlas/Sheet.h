#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/atlas/Image.h"
#include "tools/atlas/SpriteSource.h"

namespace atlas {

// The sprites of one sheet at one density, gathered and then written as pages. Equal pictures are stored once, and
// there is always a sprite "white" for plain shapes.
class Sheet {
 public:
  explicit Sheet(std::string name);

  // Adds a source's frames, which lie side by side in `strip`. `name` is without the sheet's.
  void Add(const std::string& name, const SpriteSource& source, const Image& strip);
  // Adds a picture that is a page by itself, already written to `file`.
  void AddBackdrop(const std::string& name, const SpriteSource& source, const Image& picture, const std::string& file);

  // Writes the pages into `artFolder`/`density`/ and returns their lines of the index.
  std::string Write(const std::filesystem::path& artFolder, const std::string& density) const;

 private:
  struct Sprite {
    std::string name;
    std::size_t picture;
    std::string measures;  // the index's columns after the place on the page
  };

  void AddFrame(const std::string& name, const SpriteSource& source, const Image& frame);

  std::string name_;
  std::vector<Image> pictures_;
  std::vector<Sprite> sprites_;
  std::string backdropLines_;
};

}  // namespace atlas
