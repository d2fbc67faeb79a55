/*
 * Works out the daily reward's countdown from the game clock and two stored moments: the day of
 * the last claim and the last pop-up. GetNextBonusTime is the base of both CanPopUp and the
 * countdown kept each second. A claim and a pop-up are recorded by separate calls, and neither
 * checks that a reward is due.
 */
#include "foundation/player/DailyLoginMode.h"

#include <algorithm>

#include "engine/services/Prefs.h"
#include "foundation/Stored.h"
#include "foundation/level/LevelDataManager.h"
#include "foundation/time/TimeManager.h"

namespace {

constexpr int kSecondsBetweenPopUps = DateTime::kSecondsPerDay / 2;

constexpr char kClaimDayKey[] = "daily_bonus_time";
constexpr char kStepKey[] = "daily_login_bonus_index";
constexpr char kPopUpKey[] = "daily_bonus_popup";

DateTime GameClock() { return TimeManager::Instance()->dateTime; }

}  // namespace

bool DailyLoginMode::IsValid() const {
  return LevelDataManager::Instance().OpenLevelsCount() >= openLevel && TimeManager::Instance()->isNetworkTimeReady;
}

int DailyLoginMode::GetNextBonusTime() const {
  if (!IsValid()) return kNotAvailable;
  const auto claimDay = stored::Moment(kClaimDayKey);
  if (!claimDay) return 0;
  // A clock that is not past the stored midnight, for instance one that has gone back, gives no
  // usable countdown.
  if (GameClock() <= *claimDay) return kNotAvailable;
  // After a claim at 18:00 the stored moment is 0:00 of that day; at 20:00, 72000 of 86400 seconds
  // have passed and 14400 remain. After a day or more the max gives 0.
  return std::max(DateTime::kSecondsPerDay - GameClock().WholeSecondsSince(*claimDay), 0);
}

int DailyLoginMode::BonusIndex() const { return stored::InRange(kStepKey, 0, kDays - 1); }

void DailyLoginMode::SetBonusIndex(int index) { Prefs::SetInt(kStepKey, index); }

void DailyLoginMode::SaveBonusTime() {
  // Storing midnight instead of the hour makes the next reward due at the day's end, however late
  // the claim was.
  stored::SetMoment(kClaimDayKey, GameClock().Midnight());
  // Step 6 is followed by step 0.
  SetBonusIndex((BonusIndex() + 1) % kDays);
}

bool DailyLoginMode::CanPopUp() const {
  if (GetNextBonusTime() != 0) return false;
  const auto last = stored::Moment(kPopUpKey);
  // If no pop-up was ever recorded, there is nothing to wait for.
  return !last || GameClock().WholeSecondsSince(*last) >= kSecondsBetweenPopUps;
}

void DailyLoginMode::SavePopUpTime() { stored::SetMoment(kPopUpKey, GameClock()); }

void DailyLoginMode::TimePassOneSeconds() {
  if (const int seconds = GetNextBonusTime(); seconds != kNotAvailable) lastNextTime = seconds;
}
