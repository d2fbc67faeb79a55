#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gameplay/path/BezierPath.h"

// What a level's content file says: its world, its baked paths and the stretches of them that are covered.
// In a parsed layout every index is valid: paths exist, and 0 <= from < to < the path's number of baked points.
struct LevelLayout {
  // Balls on the baked points `from` to `to` of a path are out of reach.
  struct Tunnel {
    int path = 0;
    int from = 0;
    int to = 0;
  };

  // A deck carries the baked points `from` to `to` of the path `above` over the path `under`.
  struct Bridge {
    int above = 0;
    int under = 0;
    int from = 0;
    int to = 0;
  };

  std::string world;
  std::string layout;             // the name of the design, shared by its mirror images
  std::vector<BezierPath> paths;  // one or two
  std::vector<Tunnel> tunnels;
  std::vector<Bridge> bridges;
};

// Reads a content file and bakes its paths. Throws std::runtime_error, naming `fileName` and the fault, on anything
// malformed or out of range.
LevelLayout ParseLevelLayout(std::string_view xml, std::string_view fileName);
