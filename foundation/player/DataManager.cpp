/*
 * Keeps the balances and usage counters under fixed preference keys and announces changes of the
 * balances. The constructor gives a first run its starting values and then counts the start.
 * Balance changes all pass through Change, and those of coins and gems also through
 * ChangeOrOpenStore, which reacts to a refusal.
 */
#include "foundation/player/DataManager.h"

#include "engine/services/Prefs.h"
#include "foundation/AudioManager.h"
#include "foundation/Frontend.h"
#include "foundation/Stored.h"
#include "foundation/player/BoosterModel.h"

namespace {

constexpr char kHasRunKey[] = "has_run";
constexpr char kCoinsKey[] = "gold_count";
constexpr char kGemsKey[] = "gems_count";
constexpr char kPointsKey[] = "points_count";
constexpr char kStartsKey[] = "start_times";
constexpr char kFailuresKey[] = "failed_times";
constexpr char kStoreVisitsKey[] = "enter_store_times";

// Any other stored value counts as a first run, so a new number here would set existing players'
// coins and gems back to 0.
constexpr int kHasRunMark = 1200;
constexpr int kDataVersion = 1;

void SetUpFirstRun() {
  Prefs::SetInt(kHasRunKey, kHasRunMark);
  Prefs::SetInt(kCoinsKey, 0);
  Prefs::SetInt(kGemsKey, 0);
  Prefs::SetInt("version", kDataVersion);
  Prefs::SetString("cash_count", "10");
  BoosterModel& boosters = BoosterModel::Instance();
  // The free stock is added to what is there, and is not marked as newly added because it is no
  // bonus.
  for (const BoosterType type : kBoosterTypes) boosters.ChangeCount(type, boosters.GetFreeCount(type), false);
}

// Stores first and raises second, so listeners read the new balance. A refused change raises
// nothing.
bool Change(const char* key, int delta, const Event& changed) {
  if (!stored::ChangeCount(key, delta)) return false;
  changed.Raise();
  return true;
}

// Still returns false after opening the store: the purchase has not happened, and the caller has
// to try again.
bool ChangeOrOpenStore(const char* key, int delta, const Event& changed) {
  if (Change(key, delta, changed)) return true;
  Frontend::Instance().OpenStore();
  return false;
}

}  // namespace

DataManager::DataManager() {
  if (Prefs::GetInt(kHasRunKey) != kHasRunMark) SetUpFirstRun();
  stored::ChangeCount(kStartsKey, 1);
}

int DataManager::GetCoinsCount() const { return stored::Count(kCoinsKey); }

bool DataManager::ChangeCoinsCount(int delta) {
  // Only spending has a sound here; income is silent.
  if (delta < 0) AudioManager::Instance()->PlayEffect("spend_coins");
  return ChangeOrOpenStore(kCoinsKey, delta, actionCoinsChange);
}

int DataManager::GetGemsCount() const { return stored::Count(kGemsKey); }

bool DataManager::ChangeGemsCount(int delta) { return ChangeOrOpenStore(kGemsKey, delta, actionGemsChange); }

int DataManager::GetPointsCount() const { return stored::Count(kPointsKey); }

// A refusal only returns false, as points do not lead to the store.
bool DataManager::ChangePointsCount(int delta) { return Change(kPointsKey, delta, actionPointsChange); }

int DataManager::StartTimes() const { return stored::Count(kStartsKey); }

// This and the other counter setters overwrite the value and raise no event.
void DataManager::SetStartTimes(int times) { Prefs::SetInt(kStartsKey, times); }

int DataManager::FaildTimes() const { return stored::Count(kFailuresKey); }

void DataManager::SetFaildTimes(int times) { Prefs::SetInt(kFailuresKey, times); }

int DataManager::EnterStoreTimes() const { return stored::Count(kStoreVisitsKey); }

void DataManager::SetEnterStoreTimes(int times) { Prefs::SetInt(kStoreVisitsKey, times); }

// Only the listeners go; the stored balances stay.
void DataManager::CleanUp() {
  actionCoinsChange.Clear();
  actionGemsChange.Clear();
  actionPointsChange.Clear();
}
