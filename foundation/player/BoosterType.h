/*
 * Numbers the boosters from 0 and converts between this numbering and that of GameItem, where
 * other rewards come first. Both conversions shift by GameItem::Boost0, so the two enums must list
 * the boosters in the same order.
 */
#pragma once

#include <array>

#include "foundation/player/GameItem.h"

// The values index BoosterModel's tables and form its stored keys, so a new booster belongs just
// before Count.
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
// Has to name every booster: a missing entry would be filled with Boost0.
inline constexpr std::array<BoosterType, kBoosterCount> kBoosterTypes{
    BoosterType::Boost0, BoosterType::Boost1, BoosterType::Boost2, BoosterType::Boost3,
    BoosterType::Boost4, BoosterType::Boost5, BoosterType::Boost6};

constexpr bool IsBooster(GameItem item) { return item >= GameItem::Boost0; }

// Only for items that pass IsBooster. GameItem::Boost2 is 6 and GameItem::Boost0 is 4, which gives
// Boost2.
constexpr BoosterType BoosterOf(GameItem item) {
  return static_cast<BoosterType>(static_cast<int>(item) - static_cast<int>(GameItem::Boost0));
}

constexpr GameItem ItemOf(BoosterType type) {
  return static_cast<GameItem>(static_cast<int>(type) + static_cast<int>(GameItem::Boost0));
}
