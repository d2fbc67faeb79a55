#pragma once

#include <vector>

#include "engine/core/MonoSingleton.h"
#include "engine/draw/Sprite.h"

// The level scene's table of ball pictures.
class BallSprites final : public MonoSingleton<BallSprites> {
 public:
  static constexpr int kFrames = 36;
  static constexpr int kColors = 6;
  static constexpr int kStoneRow = 6;
  static constexpr int kMulticolorRow = 7;

  std::vector<Sprite> sprites;     // a row of rolling frames for each colour, then the stone's and the multicolour's
  std::vector<Sprite> iceSprites;  // for one layer left, two, ...
  Sprite keySprite;
  Sprite lockSprite;
};
