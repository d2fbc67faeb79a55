#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/levels/Curves.h"
#include "tools/levels/TableLine.h"

namespace levels {

// A mirroring about the middle of the playing field.
struct Flip {
  bool x = false;
  bool y = false;

  // Reads "-", "x", "y" or "xy".
  static Flip Read(TableLine& line);
  Pixel operator()(Pixel point) const;
};

// A tunnel or a bridge's deck: the stretch of its track that has this length and is centred nearest to `middle`.
struct Cover {
  Pixel middle;
  double length = 0;
};

struct Track {
  Curve curve;
  std::vector<Cover> tunnels;
  std::vector<Cover> bridges;  // on which this track passes over the other

  Track Flipped(Flip flip) const;
};

// A layout as it is drawn in layouts.txt, in screen pixels.
struct Design {
  std::string name;
  Pixel shooter;
  Pixel chest;
  std::vector<Track> tracks;

  Design Flipped(Flip flip) const;
};

// The designs of the table, by name.
std::map<std::string, Design> ParseDesigns(std::vector<TableLine> lines);

}  // namespace levels
