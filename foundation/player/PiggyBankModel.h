#pragma once

#include <array>

#include "engine/core/BaseSingleton.h"
#include "engine/core/Event.h"

enum class PiggyStatus {
  NotReady,    // its level has not been reached, or all have been bought
  NewPiggy,    // empty, and not yet seen
  CanNotBuy,   // collecting
  ReadyToBuy,  // holds more than minBuyGems
  Full,
};

// The piggy banks: one at a time fills with gems as stars are won, until the player buys it.
class PiggyBankModel final : public BaseSingleton<PiggyBankModel> {
 public:
  static constexpr int maxGems = 500;
  static constexpr int minBuyGems = 250;
  // The open-level count from which each piggy is offered.
  static constexpr std::array openLevels{10, 39, 80, 130, 172, 210};
  // The gems that a level's first, second and third star put in.
  static constexpr std::array starGems{10, 20, 40, 20, 40, 80};

  // Raised by AddGems and SetPiggyBought.
  Event changeAction;

  int CurrentGems() const;
  // Stops at maxGems.
  void SetCurrentGems(int gems);
  // How many have been bought.
  int PiggyIndex() const;
  void SetPiggyIndex(int index);

  PiggyStatus GetStatus() const;
  bool IsFull() const { return GetStatus() == PiggyStatus::Full; }
  bool CanBuy() const { return GetStatus() >= PiggyStatus::ReadyToBuy; }

  // A full piggy refuses; what does not fit is lost.
  bool AddGems(int gems);
  // The player has seen the current piggy.
  void SetNewReaded();
  // Moves on to the next piggy. The caller pays out and empties this one.
  void SetPiggyBought();
};
