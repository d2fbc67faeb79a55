/*
 * Answers questions about boosters from the constant tables and from stored values, of which it
 * keeps no copy in memory. Every stored value has a key made of a prefix and the booster's number.
 * Changes of stock pass through ChangeCount, which may go on to clear the selection or mark the
 * booster as newly added, and those steps raise the events. Whether a booster is unlocked is not
 * stored but worked out from the player's open levels.
 */
#include "foundation/player/BoosterModel.h"

#include <string>

#include "foundation/Stored.h"
#include "foundation/level/LevelDataManager.h"

namespace {

// Each is followed by the booster's name.
constexpr char kStockKey[] = "booster_count_";
// The stored data is found by these texts, so a changed prefix would lose the players' values
// under the old one.
constexpr char kCheckedKey[] = "booster_checked_";
constexpr char kShowTipKey[] = "booster_show_tip_";
constexpr char kPresentedKey[] = "booster_showed_";
constexpr char kNewlyAddedKey[] = "booster_new_add_";
constexpr char kUnlimitedEndKey[] = "booster_unlimited_end_time_";

int IndexOf(BoosterType type) { return static_cast<int>(type); }

// The number is the enum's value. Reordering BoosterType would give one booster the stored values
// of another.
std::string KeyOf(const std::string& prefix, BoosterType type) { return stored::Key(prefix + "Boost", IndexOf(type)); }

}  // namespace

// The comparison is strict because the level itself has to be won: Boost0 has 3 in the table, so
// it is locked while level 3 is the highest open one and unlocked once level 4 opens.
bool BoosterModel::IsUnLocked(BoosterType type) const {
  return LevelDataManager::Instance().OpenLevelsCount() > boosterUnlockLevels.at(IndexOf(type));
}

// `index` is the pack, from 0 to kPacks - 1; pack 1 costs 220. An index outside the table throws
// std::out_of_range.
int BoosterModel::GetPrice(BoosterType type, int index) const { return boosterPrice.at(index).at(IndexOf(type)); }

int BoosterModel::GetFreeCount(BoosterType type) const { return boosterFreeCount.at(IndexOf(type)); }

int BoosterModel::GetValuationType(BoosterType type) const { return boosterValuationType.at(IndexOf(type)); }

int BoosterModel::GetCount(BoosterType type) const { return stored::Count(KeyOf(kStockKey, type)); }

// A refused change returns before any mark or event.
bool BoosterModel::ChangeCount(BoosterType type, int count, bool isBonus) {
  if (!stored::ChangeCount(KeyOf(kStockKey, type), count)) return false;
  // Reads the stock back after the change. SetChecked also raises OnChangeBoosterType, so
  // listeners learn that the booster has run out.
  if (GetCount(type) == 0) SetChecked(type, false);
  if (isBonus && count > 0) MarkNewlyAdded(type);
  return true;
}

bool BoosterModel::IsChecked(BoosterType type) const { return stored::Flag(KeyOf(kCheckedKey, type)); }

void BoosterModel::SetChecked(BoosterType type, bool isChecked) {
  stored::SetFlag(KeyOf(kCheckedKey, type), isChecked);
  OnChangeBoosterType.Raise();
}

bool BoosterModel::IsShowTips(BoosterType type) const { return stored::Flag(KeyOf(kShowTipKey, type)); }

void BoosterModel::SetShowTips(BoosterType type, bool isShow) {
  stored::SetFlag(KeyOf(kShowTipKey, type), isShow);
  OnChangeBoosterType.Raise();
}

bool BoosterModel::IsBoosterNewAdded(BoosterType type) const { return stored::Flag(KeyOf(kNewlyAddedKey, type)); }

void BoosterModel::SetBoosterNewAddedRead(BoosterType type) { stored::SetFlag(KeyOf(kNewlyAddedKey, type), false); }

// Both callers store the new stock or time first, so a listener to this event already reads the
// new amount.
void BoosterModel::MarkNewlyAdded(BoosterType type) {
  actionAddCountOrTime.Raise();
  stored::SetFlag(KeyOf(kNewlyAddedKey, type));
}

int BoosterModel::GetUnlimitedLeftTime(BoosterType type) const {
  return stored::SecondsUntilDeadline(KeyOf(kUnlimitedEndKey, type));
}

// Added time is marked as new every time; there is no isBonus choice as for stock.
void BoosterModel::AddUnlimitedTime(BoosterType type, int seconds) {
  stored::ExtendDeadline(KeyOf(kUnlimitedEndKey, type), seconds);
  MarkNewlyAdded(type);
}

std::int64_t BoosterModel::GetUnlimitedEndTime(BoosterType type) const {
  return stored::Ticks(KeyOf(kUnlimitedEndKey, type));
}

bool BoosterModel::HasNewShowed(BoosterType type) const {
  return IsUnLocked(type) && !stored::Flag(KeyOf(kPresentedKey, type));
}

void BoosterModel::SetNewShowed(BoosterType type) { stored::SetFlag(KeyOf(kPresentedKey, type)); }

// The boosters are visited in ascending order, so the last hit is the highest. If Boost1 and
// Boost3 are waiting, this gives 3, and after SetNewShowed(Boost3) it gives 1.
int BoosterModel::GetNewBooster() const {
  int highest = -1;
  for (const BoosterType type : kBoosterTypes) {
    if (HasNewShowed(type)) highest = IndexOf(type);
  }
  return highest;
}
