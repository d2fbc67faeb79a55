/*
 * Works out the state of the current piggy from stored values on each call: the gems, the index
 * and one seen flag per index. GetStatus weighs these against the count of open levels. AddGems
 * and SetPiggyBought store first and raise changeAction afterwards, so a listener reads the new
 * values.
 */
#include "foundation/player/PiggyBankModel.h"

#include <algorithm>

#include "engine/services/Prefs.h"
#include "foundation/Stored.h"
#include "foundation/level/LevelDataManager.h"

namespace {

constexpr int kPiggies = PiggyBankModel::openLevels.size();

constexpr char kGemsKey[] = "piggy_gems";
constexpr char kIndexKey[] = "piggy_Index";
constexpr char kSeenKey[] = "new_piggy";  // followed by the index

}  // namespace

int PiggyBankModel::CurrentGems() const { return stored::InRange(kGemsKey, 0, maxGems); }

void PiggyBankModel::SetCurrentGems(int gems) { Prefs::SetInt(kGemsKey, std::min(gems, maxGems)); }

int PiggyBankModel::PiggyIndex() const { return stored::InRange(kIndexKey, 0, kPiggies); }

// Past the last it would read as 0, and every piggy would be offered again.
void PiggyBankModel::SetPiggyIndex(int index) { Prefs::SetInt(kIndexKey, std::min(index, kPiggies)); }

PiggyStatus PiggyBankModel::GetStatus() const {
  const int index = PiggyIndex();
  const int gems = CurrentGems();
  // The index equals kPiggies once all are bought; testing that first keeps openLevels[index]
  // inside the array.
  if (index == kPiggies || LevelDataManager::Instance().OpenLevelsCount() < openLevels[index]) {
    return PiggyStatus::NotReady;
  }
  if (gems == maxGems) return PiggyStatus::Full;
  // Exactly 250 gems are not yet enough.
  if (gems > minBuyGems) return PiggyStatus::ReadyToBuy;
  return gems > 0 || stored::Flag(stored::Key(kSeenKey, index)) ? PiggyStatus::CanNotBuy : PiggyStatus::NewPiggy;
}

bool PiggyBankModel::AddGems(int gems) {
  if (CurrentGems() >= maxGems) return false;
  // Capping the addend keeps the sum at 999 or less, so it cannot overflow before SetCurrentGems
  // cuts it to maxGems.
  SetCurrentGems(CurrentGems() + std::min(gems, maxGems));
  changeAction.Raise();
  return true;
}

void PiggyBankModel::SetNewReaded() { stored::SetFlag(stored::Key(kSeenKey, PiggyIndex())); }

void PiggyBankModel::SetPiggyBought() {
  SetPiggyIndex(PiggyIndex() + 1);
  changeAction.Raise();
}
