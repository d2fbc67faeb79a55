#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"

class Text;

// The points that float up from a ball. Its animation ends in Finish.
class ScoreInBall final : public Component {
 public:
  void Finish() { Destroy(GetObject()); }

  Ref<Text> textScore;
  std::vector<Color> outlineColors;  // by colour index
};
