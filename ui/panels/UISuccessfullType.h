/*
 * Numbers the kinds of reward, and turns a booster into its kind.
 */
#pragma once

#include "foundation/player/BoosterType.h"

// The kind of reward that a success message pictures.
enum class UISuccessfullType {
  Gems = 0,
  Coins = 1,
  PiggyBank = 2,
  JackpotFreeCount = 3,
  Lives = 4,
  Boost0 = 5,
  Boost1 = 6,
  Boost2 = 7,
  Boost3 = 8,
  Boost4 = 9,
  Boost5 = 10,
  Boost6 = 11,
  Pick = 15,
  Sickle = 16,
  Seeds = 17,
  Boost2x = 18,
  Boost4x = 19,
  Boost5x = 20,
  Boost10x = 21,
  Boost20x = 22,
  Boost50x = 23,
  Boost100x = 25,
  Boost5x10x100x = 26,
};

// Relies on Boost0 to Boost6 being consecutive: booster value 2 gives 5 + 2 = 7, Boost2. Values
// above 6 have no matching kind.
constexpr UISuccessfullType SuccessTypeOf(BoosterType booster) {
  return static_cast<UISuccessfullType>(static_cast<int>(UISuccessfullType::Boost0) + static_cast<int>(booster));
}
