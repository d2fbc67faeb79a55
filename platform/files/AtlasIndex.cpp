#include "platform/files/AtlasIndex.h"

#include <stdexcept>

#include "engine/draw/Atlas.h"
#include "engine/ports/FilePort.h"

ArtSet ArtSetFor(float density) {
  // The large set takes four times the memory, which a slight enlargement of the normal one does not warrant.
  constexpr float kNormalSetLimit = 1.7f;
  return density > kNormalSetLimit ? ArtSet::Large : ArtSet::Normal;
}

void LoadAtlasIndex(Atlas& atlas, FilePort& files, ArtSet set) {
  const std::string path = set == ArtSet::Large ? "art/3x/atlas.tsv" : "art/1.5x/atlas.tsv";
  const std::optional<std::string> index = files.ReadResource(path);
  if (!index) throw std::runtime_error("the resource folder has no " + path);
  atlas.Load(*index);
}
