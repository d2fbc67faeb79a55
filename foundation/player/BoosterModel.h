#pragma once

#include <array>
#include <cstdint>

#include "engine/core/BaseSingleton.h"
#include "engine/core/Event.h"
#include "foundation/player/BoosterType.h"

// The player's stock of each booster, its marks, and the tables of when it unlocks and what it costs.
class BoosterModel final : public BaseSingleton<BoosterModel> {
 public:
  using PerBooster = std::array<int, kBoosterCount>;
  static constexpr int kPacks = 3;

  // A booster unlocks when this level has been won.
  static constexpr PerBooster boosterUnlockLevels{3, 6, 9, 12, 15, 21, 25};
  static constexpr PerBooster boosterFreeCount{3, 3, 3, 3, 3, 3, 3};
  static constexpr PerBooster boosterValuationType{1, 1, 1, 1, 1, 1, 1};
  // In gems, by pack and booster.
  static constexpr std::array<PerBooster, kPacks> boosterPrice{{
      {90, 90, 90, 90, 90, 90, 90},
      {220, 220, 220, 220, 220, 220, 220},
      {630, 630, 630, 630, 630, 630, 630},
  }};

  // Raised when a selection or a tip mark is written, and so when a stock runs out; not by other changes of stock.
  Event OnChangeBoosterType;
  // Raised when a reward adds stock or unlimited time.
  Event actionAddCountOrTime;

  bool IsUnLocked(BoosterType type) const;
  int GetPrice(BoosterType type, int index) const;
  int GetFreeCount(BoosterType type) const;
  int GetValuationType(BoosterType type) const;

  int GetCount(BoosterType type) const;
  // Refuses to take the stock below 0. An empty stock loses its selection; a bonus is marked as newly added.
  bool ChangeCount(BoosterType type, int count, bool isBonus);

  bool IsChecked(BoosterType type) const;
  void SetChecked(BoosterType type, bool isChecked);
  bool IsShowTips(BoosterType type) const;
  void SetShowTips(BoosterType type, bool isShow);
  bool IsBoosterNewAdded(BoosterType type) const;
  void SetBoosterNewAddedRead(BoosterType type);

  // Whole seconds; 0 when its use is not unlimited.
  int GetUnlimitedLeftTime(BoosterType type) const;
  void AddUnlimitedTime(BoosterType type, int seconds);
  // In ticks; 0 when unset.
  std::int64_t GetUnlimitedEndTime(BoosterType type) const;

  // True while it is unlocked and has *not* yet been presented as new.
  bool HasNewShowed(BoosterType type) const;
  void SetNewShowed(BoosterType type);
  // The highest booster still to be presented, or -1.
  int GetNewBooster() const;

 private:
  void MarkNewlyAdded(BoosterType type);
};
