/*
 * Reads how a sprite is to be drawn from attributes on the root of its SVG file, and finds the
 * other SVG files it refers to. Read settles the kind first, because the frame count and the size
 * of one frame depend on it; the default pivot and the slice check then use that size. A broken
 * rule throws with the file's name.
 */
#include "tools/atlas/SpriteSource.h"

#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tools/atlas/Files.h"

namespace atlas {
namespace {

void Require(bool holds, const std::filesystem::path& file, const std::string& complaint) {
  if (!holds) throw std::runtime_error(file.string() + ": " + complaint);
}

template <std::size_t Count>
std::array<float, Count> Numbers(pugi::xml_attribute attribute, const std::filesystem::path& file) {
  std::istringstream in(attribute.value());
  std::array<float, Count> numbers{};
  for (float& number : numbers) in >> number;
  std::string rest;
  // For two numbers, "1 2" passes, while "1" fails in the loop and "1 2 3" leaves a rest.
  Require(in && !(in >> rest), file, std::string(attribute.name()) + " needs " + std::to_string(Count) + " numbers");
  return numbers;
}

bool HasElement(pugi::xml_node root, std::string_view id) {
  return root.find_node([id](pugi::xml_node node) { return node.attribute("id").value() == id; });
}

void CollectLibraries(const std::filesystem::path& svg, std::set<std::filesystem::path>& found) {
  constexpr std::string_view kReferenceEnd = ".svg#";
  const std::string text = ReadFile(svg);
  for (auto end = text.find(kReferenceEnd); end != std::string::npos; end = text.find(kReferenceEnd, end + 1)) {
    // From href="parts/eye.svg#iris" this takes parts/eye; the extension is put back below.
    const auto start = text.find_last_of("\"'(", end) + 1;
    // Adding 1 turns npos into 0, so a missing mark counts as earlier than a found one.
    if (text.rfind("<!--", end) + 1 > text.rfind("-->", end) + 1) continue;  // inside a comment
    // Paths are relative to the referring file; normalising makes a/../b.svg and b.svg one entry.
    const auto library = (svg.parent_path() / (text.substr(start, end - start) + ".svg")).lexically_normal();
    // The rasteriser would quietly draw nothing in its place.
    Require(std::filesystem::exists(library), svg, "refers to " + library.string() + ", which does not exist");
    // Inserted before the descent, so libraries that refer to each other do not recurse for ever.
    if (found.insert(library).second) CollectLibraries(library, found);
  }
}

}  // namespace

SpriteSource SpriteSource::Read(const std::filesystem::path& file) {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_file(file.c_str());
  Require(parsed, file, parsed.description());
  const pugi::xml_node svg = document.child("svg");

  SpriteSource source{.file = file, .size = {svg.attribute("width").as_float(), svg.attribute("height").as_float()}};
  // A missing attribute reads as 0 and fails here too.
  Require(source.size.x > 0 && source.size.y > 0, file, "needs a width and a height");

  if (svg.attribute("data-backdrop").as_bool()) {
    source.kind = Kind::Backdrop;
  } else if (const auto roll = svg.attribute("data-roll")) {
    source.kind = Kind::Roll;
    source.frames = roll.as_int();
    source.rollRadius = svg.attribute("data-radius").as_float();
    Require(source.rollRadius > 0, file, "data-roll needs a data-radius");
    Require(HasElement(svg, "base") && HasElement(svg, "skin") && HasElement(svg, "gloss"), file,
            "data-roll needs the groups base, skin and gloss");
  } else if (const auto frames = svg.attribute("data-frames")) {
    source.kind = Kind::Strip;
    source.frames = frames.as_int();
  }
  // Also catches a count that is not a number, which reads as 0.
  Require(source.frames > 0, file, "needs at least one frame");
  // A strip's file is as wide as its frames together: 96 units in 4 frames make a size of 24.
  if (source.kind == Kind::Strip) source.size.x /= source.frames;

  source.pivot = source.size / 2.f;
  if (const auto pivot = svg.attribute("data-pivot")) {
    const auto [x, y] = Numbers<2>(pivot, file);
    source.pivot = {x, y};
  }
  if (const auto slice = svg.attribute("data-slice")) {
    source.slice = Numbers<4>(slice, file);
    const auto [left, top, right, bottom] = source.slice;
    Require(left + right <= source.size.x && top + bottom <= source.size.y, file, "its data-slice borders overlap");
  }
  // Slice borders count from the edges of the full frame, so trimming would shift them.
  source.trimmed = !svg.attribute("data-slice") && !svg.attribute("data-tile").as_bool();
  source.greyTwin = svg.attribute("data-grey").as_bool();
  source.halfTwin = svg.attribute("data-half").as_bool();
  return source;
}

std::set<std::filesystem::path> LibrariesOf(const std::filesystem::path& svg) {
  // The set is ordered, so a cache name built from it does not depend on the order of the
  // references.
  std::set<std::filesystem::path> found;
  CollectLibraries(svg, found);
  return found;
}

}  // namespace atlas
