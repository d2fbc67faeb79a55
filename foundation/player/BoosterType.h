#pragma once

#include "foundation/player/GameItem.h"

enum class BoosterType {
  Boost0,  // colourful ball
  Boost1,  // slow move
  Boost2,  // stop
  Boost3,  // move back
  Boost4,  // destroyer
  Boost5,  // fireball
  Boost6,  // full colour
  Count,
};

inline constexpr int kBoosterCount = static_cast<int>(BoosterType::Count);

constexpr bool IsBooster(GameItem item) { return item >= GameItem::Boost0; }

constexpr BoosterType BoosterOf(GameItem item) {
  return static_cast<BoosterType>(static_cast<int>(item) - static_cast<int>(GameItem::Boost0));
}

constexpr GameItem ItemOf(BoosterType type) {
  return static_cast<GameItem>(static_cast<int>(type) + static_cast<int>(GameItem::Boost0));
}
