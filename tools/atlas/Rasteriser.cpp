/*
 * Turns sprite sources into pixels by running rsvg-convert as a child process. Draw picks the
 * pixel size and the route for the kind of sprite; a rolling ball is converted three times, once
 * for each layer, and its frames are computed from those. Convert is the one place that runs the
 * program, and it first looks for an earlier drawing in the cache.
 */
#include "tools/atlas/Rasteriser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

#include "tools/atlas/Files.h"
#include "tools/atlas/RollingBall.h"

namespace atlas {
namespace {

constexpr float kLowDensity = 1.5f;

bool Run(std::vector<std::string> command) {
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  pid_t child = 0;
  int status = 0;
  // A child that exits with an error or dies by a signal leaves a status other than 0, so both
  // count as failure.
  return posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0 &&
         waitpid(child, &status, 0) == child && status == 0;
}

std::string CacheName(const std::filesystem::path& svg, glm::ivec2 size, const std::string& style) {
  // The hash covers the style and the libraries as well as the drawing, so a change to any of them
  // leads to a new name instead of a stale picture.
  std::string content = ReadFile(svg) + style;
  for (const auto& library : LibrariesOf(svg)) content += ReadFile(library);
  return svg.stem().string() + "-" + std::to_string(size.x) + "x" + std::to_string(size.y) + "-" +
         std::to_string(std::hash<std::string>{}(content)) + ".png";
}

}  // namespace

Rasteriser::Rasteriser(std::filesystem::path scratch, std::filesystem::path cache)
    : scratch_(std::move(scratch)), cache_(std::move(cache)) {}

Image Rasteriser::Draw(const SpriteSource& source) const {
  // Rounding up before doubling keeps the size even: 5 units give 7.5, then 8, then 16 pixels.
  const glm::ivec2 lowSize(std::ceil(source.size.x * kLowDensity), std::ceil(source.size.y * kLowDensity));
  if (source.kind == SpriteSource::Kind::Backdrop) return Convert(source.file, lowSize);
  if (source.kind == SpriteSource::Kind::Roll) return DrawRoll(source, 2 * lowSize);
  return Convert(source.file, 2 * lowSize * glm::ivec2(source.frames, 1));
}

Image Rasteriser::DrawRoll(const SpriteSource& source, glm::ivec2 frameSize) const {
  const auto without = [&](const std::string& layers) {
    return Convert(source.file, frameSize, layers + " { display: none !important }");
  };
  // The radius goes from units to pixels: 20 in a 48-unit sprite drawn 144 pixels wide is 60.
  const RollingBall ball{.base = without("#skin, #gloss"),
                         .skin = without("#base, #gloss"),
                         .gloss = without("#base, #skin"),
                         .radius = source.rollRadius * glm::vec2(frameSize) / source.size};
  Image strip(frameSize.x * source.frames, frameSize.y);
  for (int frame = 0; frame < source.frames; ++frame) {
    strip.PasteExtruded(ball.Frame(frame, source.frames), frame * frameSize.x, 0, 0);
  }
  return strip;
}

Image Rasteriser::Convert(const std::filesystem::path& svg, glm::ivec2 size, const std::string& style) const {
  const std::filesystem::path cached = cache_ / CacheName(svg, size, style);
  const bool caching = std::filesystem::is_directory(cache_);
  if (caching && std::filesystem::exists(cached)) return ReadImage(cached);

  // Both names are fixed by scratch_, so two conversions with the same scratch must not overlap in
  // time.
  const std::string styleSheet = scratch_.string() + ".css", drawing = scratch_.string() + ".png";
  WriteFile(styleSheet, style);
  if (!Run({"rsvg-convert", "--width", std::to_string(size.x), "--height", std::to_string(size.y), "--stylesheet",
            styleSheet, "--output", drawing, svg})) {
    throw std::runtime_error(svg.string() + ": rsvg-convert failed");
  }
  Image image = ReadImage(drawing);
  if (caching) {
    // Renamed into place, so that another build never reads half a file.
    const std::string partial = cached.string() + "." + std::to_string(getpid());
    // The copy sits in the cache folder so that the rename stays within one file system, and the
    // process id keeps builds apart.
    std::filesystem::copy_file(drawing, partial, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::rename(partial, cached);
  }
  std::filesystem::remove(styleSheet);
  std::filesystem::remove(drawing);
  return image;
}

}  // namespace atlas
