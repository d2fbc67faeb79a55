/*
 * Gathers the sprites of a sheet, then packs and writes them as pages with a text index. AddFrame
 * trims a frame where the source allows it, measures it in the source's units and stores equal
 * pixels once; a sprite refers to its picture by number. Write packs and pastes the pictures and
 * lists under each page the sprites on it. Backdrops bypass the packing and contribute only index
 * lines.
 */
#include "tools/atlas/Sheet.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "tools/atlas/Files.h"
#include "tools/atlas/Packing.h"

namespace atlas {
namespace {

constexpr int kMaxPageSide = 4096;
// Bilinear filtering reads one pixel beyond a sprite's edge.
constexpr int kBorder = 1;
constexpr int kWhiteSide = 4;

template <typename First, typename... Rest>
std::string Columns(const First& first, const Rest&... rest) {
  std::ostringstream line;
  line << first;
  ((line << '\t' << rest), ...);
  return line.str();
}

std::string Measures(const SpriteSource& source, const Image& frame, Box kept) {
  // Units per pixel of this very frame, so a half twin keeps its size in units: 48 units over 144
  // pixels is 1/3, over 72 it is 2/3.
  const glm::vec2 pixel = source.size / glm::vec2(frame.Width(), frame.Height());
  const auto [left, top, right, bottom] = source.slice;
  return Columns(source.size.x, source.size.y, kept.x * pixel.x, kept.y * pixel.y, kept.width * pixel.x,
                 kept.height * pixel.y, source.pivot.x, source.pivot.y, left, top, right, bottom);
}

std::string PageLine(const std::string& file, const Image& page, bool opaque) {
  return Columns("page", file, page.Width(), page.Height(), opaque) + '\n';
}

std::string SpriteLine(const std::string& name, glm::ivec2 corner, const Image& picture, const std::string& measures) {
  return Columns("sprite", name, corner.x, corner.y, picture.Width(), picture.Height(), measures) + '\n';
}

Box Whole(const Image& image) { return {0, 0, image.Width(), image.Height()}; }

}  // namespace

Sheet::Sheet(std::string name) : name_(std::move(name)) {
  AddFrame("white", {.size = glm::vec2(kWhiteSide), .pivot = glm::vec2(kWhiteSide / 2)},
           Image(kWhiteSide, kWhiteSide, {255, 255, 255, 255}));
}

void Sheet::Add(const std::string& name, const SpriteSource& source, const Image& strip) {
  const int width = strip.Width() / source.frames;
  for (int frame = 0; frame < source.frames; ++frame) {
    // Other kinds are numbered from 0, even with one frame.
    const std::string frameName = source.kind == SpriteSource::Kind::Single ? name : name + "-" + std::to_string(frame);
    const Image picture = strip.Cropped({frame * width, 0, width, strip.Height()});
    AddFrame(frameName, source, picture);
    if (source.greyTwin) AddFrame(frameName + "~grey", source, picture.Greyed());
    if (source.halfTwin) AddFrame(frameName + "~half", source, picture.Halved());
  }
}

void Sheet::AddBackdrop(const std::string& name, const SpriteSource& source, const Image& picture,
                        const std::string& file) {
  backdropLines_ += PageLine(file, picture, true);
  backdropLines_ += SpriteLine(name_ + "/" + name, {0, 0}, picture, Measures(source, picture, Whole(picture)));
}

void Sheet::AddFrame(const std::string& name, const SpriteSource& source, const Image& frame) {
  const std::string fullName = name_ + "/" + name;
  if (std::ranges::count(sprites_, fullName, &Sprite::name) > 0) {
    throw std::runtime_error(source.file.string() + ": there is already a sprite " + fullName);
  }
  const Box kept = source.trimmed ? frame.VisibleBox() : Whole(frame);
  // Checked here because Pack knows no file to name. With the border on both sides, 4094 pixels is
  // the most that fits.
  if (std::max(kept.width, kept.height) + 2 * kBorder > kMaxPageSide) {
    throw std::runtime_error(source.file.string() + ": too large for a page");
  }
  Image picture = frame.Cropped(kept);
  // Comes before the search: it overwrites the colours hidden under zero alpha, so pictures that
  // look the same also compare equal.
  picture.BleedColours();
  // When nothing equal is found, index is the old size, which is just where the new picture goes.
  const std::size_t index = std::ranges::find(pictures_, picture) - pictures_.begin();
  if (index == pictures_.size()) pictures_.push_back(std::move(picture));
  sprites_.push_back({fullName, index, Measures(source, frame, kept)});
}

std::string Sheet::Write(const std::filesystem::path& artFolder, const std::string& density) const {
  std::vector<glm::ivec2> sizes;
  for (const Image& picture : pictures_) sizes.push_back(glm::ivec2(picture.Width(), picture.Height()) + 2 * kBorder);
  const Packing packing = Pack(sizes, kMaxPageSide);

  const std::string folder = density + "/" + name_;
  // Clears out the pages of an earlier run, which might have had more of them.
  std::filesystem::remove_all(artFolder / folder);
  std::string index;
  for (int number = 0; std::cmp_less(number, packing.pageSizes.size()); ++number) {
    const std::string file = folder + "/" + std::to_string(number) + ".qoi";
    Image page(packing.pageSizes[number].x, packing.pageSizes[number].y);
    index += PageLine(file, page, false);
    // Goes through sprites, not pictures, since each needs its own line; a shared picture is
    // simply pasted again at the same place.
    for (const Sprite& sprite : sprites_) {
      const Packing::Place& place = packing.places[sprite.picture];
      if (place.page != number) continue;
      // The packed place includes the border: at (0, 0) the picture starts at (1, 1), and its
      // repeated edge fills row and column 0.
      const glm::ivec2 corner = place.corner + kBorder;
      page.PasteExtruded(pictures_[sprite.picture], corner.x, corner.y, kBorder);
      index += SpriteLine(sprite.name, corner, pictures_[sprite.picture], sprite.measures);
    }
    WriteQoi(artFolder / file, page);
  }
  return index + backdropLines_;
}

}  // namespace atlas
