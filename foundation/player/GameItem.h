/*
 * Names the kinds of reward and pairs a kind with an amount; boosters stand last because IsBooster
 * finds them with a single comparison.
 */
#pragma once

#include <array>

// The kinds of reward.
enum class GameItem { Gems, Coins, Lives, Points, Boost0, Boost1, Boost2, Boost3, Boost4, Boost5, Boost6 };

struct Reward {
  GameItem item;
  int count;
};

inline constexpr int kChestSlots = 3;
using ChestContents = std::array<Reward, kChestSlots>;
