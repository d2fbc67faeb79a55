#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Rng.h"
#include "scenes/level/scenery/Trail.h"

// A sprite that every world has, by its name within the world's sheet and its size in canvas units.
struct Cutout {
  std::string_view name;
  Vec2 size{};
  int variants = 0;  // if any, they are called NAME-0, NAME-1, ...

  std::string Variant(int index) const { return std::string(name) + '-' + std::to_string(index); }
  std::string AnyVariant(Rng& rng) const { return Variant(rng.Range(0, variants)); }
};

// A sprite, or an upright slice of one, stretched over four corners.
struct Patch {
  std::string sprite;
  std::array<Vec2, 4> corners{};  // the slice's upper left, upper right, lower right and lower left
  float left = 0;                 // the slice, in fractions of the sprite's width
  float right = 1;
  float alpha = 1;
};

// A tile repeated along a stretch of a trail.
struct Ribbon {
  Cutout tile;
  float from = 0;
  float to = 0;
  Vec2 shift{};
  float alpha = 1;
};

// Patches in canvas units, back to front.
class Collage {
 public:
  void Stamp(std::string sprite, Vec2 centre, Vec2 size, float degrees = 0);
  void Lay(const Trail& trail, const Ribbon& ribbon);
  void Add(Patch patch) { patches_.push_back(std::move(patch)); }

  const std::vector<Patch>& Patches() const { return patches_; }

 private:
  std::vector<Patch> patches_;
};

// The corners of a straight patch on the trail, between two distances and two offsets to its left.
std::array<Vec2, 4> CornersOn(const Trail& trail, float from, float to, float upper, float lower);
// Where a straight patch that starts at `from` must end for the trail's bend not to show; `limit` at the latest.
float EndOfStraight(const Trail& trail, float from, float limit);
