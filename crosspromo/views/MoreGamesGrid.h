#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vec.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The scales of a grid's download buttons: at rest, and the far end of the pulse of the first new entry.
struct GridLook {
  Vec2 restFirst;
  Vec2 restOthers;
  Vec2 pulseFirst;
  Vec2 pulseOthers;
};

// The five entries of the more-games list, the big one first, with their pictures and new-markers, which the
// more-games panel and its widget twin show alike. The first new entry's download button pulses.
class MoreGamesGrid {
 public:
  std::vector<Ref<Image>> iconImage;
  std::vector<Ref<Object>> mark;
  // Its parent is the count's badge.
  Ref<Text> count;
  std::vector<Ref<Object>> downloadButton;

 protected:
  explicit MoreGamesGrid(GridLook look) : look_(look) {}

  // Recounts the new entries, then refreshes.
  void OpenGrid();
  void RefreshGrid();
  // Opens the entry's store page and marks it as tapped; the caller refreshes.
  static void OpenEntry(int index);

 private:
  GridLook look_;
};
