#pragma once

// A place on a path: the index of a baked point, and the fraction of the way on to the next.
struct PathPlace {
  int c = 0;
  float t = 0;
};
