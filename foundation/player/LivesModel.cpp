/*
 * Keeps the lives and their cap, writing each change to Prefs, and runs the refill timer. The
 * timer has two halves: passedSeconds in memory and the stored start of the running interval.
 * SubtracALife starts it, and AddLives stops it on reaching the cap. The constructor and
 * TimePassOneSeconds add the passed time, and CreditFinishedIntervals turns it into lives.
 */
#include "foundation/player/LivesModel.h"

#include "engine/services/Prefs.h"
#include "foundation/Stored.h"

namespace {

constexpr int kFirstCap = 5;

constexpr char kCapKey[] = "max_lives";
constexpr char kLivesKey[] = "current_lives";
constexpr char kIntervalStartKey[] = "lives_last_used_time";
constexpr char kUnlimitedEndKey[] = "lives_unlimited_end_time";

}  // namespace

LivesModel::LivesModel() {
  SetMaxLives(stored::InRange(kCapKey, kFirstCap, maxLivesLimited));
  const auto start = stored::Moment(kIntervalStartKey);
  // Needs the cap restored just above: with no stored start the lives are taken to be full.
  SetCurrentLives(start ? stored::InRange(kLivesKey, 0, maxLivesLimited) : maxLives);

  const DateTime now = DateTime::Now();
  if (!start || now <= *start) return;
  passedSeconds = now.WholeSecondsSince(*start);
  CreditFinishedIntervals();
}

void LivesModel::SetCurrentLives(int lives) {
  currentLives = lives;
  Prefs::SetInt(kLivesKey, lives);
}

void LivesModel::SetMaxLives(int lives) {
  maxLives = lives;
  Prefs::SetInt(kCapKey, lives);
}

void LivesModel::AddLives(int lives) {
  if (lives < maxLives - currentLives) return SetCurrentLives(currentLives + lives);
  SetCurrentLives(maxLives);
  stored::SetMoment(kIntervalStartKey, std::nullopt);
  passedSeconds = kTimerStopped;
}

bool LivesModel::SubtracALife() {
  if (currentLives < 1 || GetUnlimitedLeftTime() > 0) return false;
  SetCurrentLives(currentLives - 1);
  // A running interval goes on, so a second lost life does not restart the wait.
  if (passedSeconds == kTimerStopped) {
    passedSeconds = 0;
    stored::SetMoment(kIntervalStartKey, DateTime::Now());
  }
  return true;
}

void LivesModel::AddMaxLives() {
  if (maxLives >= maxLivesLimited) return;
  SetMaxLives(maxLives + 1);
  SetCurrentLives(maxLives);
}

void LivesModel::TimePassOneSeconds() {
  if (currentLives >= maxLives || passedSeconds == kTimerStopped) return;
  ++passedSeconds;
  CreditFinishedIntervals();
}

void LivesModel::CreditFinishedIntervals() {
  // After 4000 seconds this gives 2 lives; 400 seconds remain and the stored start moves on by
  // 3600, so both halves still mark the same interval.
  const int intervals = passedSeconds / kRefillSeconds;
  if (intervals == 0) return;
  passedSeconds %= kRefillSeconds;
  if (const auto start = stored::Moment(kIntervalStartKey)) {
    stored::SetMoment(kIntervalStartKey, start->AddSeconds(intervals * kRefillSeconds));
  }
  // Comes last: at the cap it stops the timer and drops the remainder kept above.
  AddLives(intervals);
}

int LivesModel::GetUnlimitedLeftTime() const { return stored::SecondsUntilDeadline(kUnlimitedEndKey); }

void LivesModel::AddUnlimitedLivesTime(int seconds) { stored::ExtendDeadline(kUnlimitedEndKey, seconds); }

std::int64_t LivesModel::GetLivesLastUsedTime() const { return stored::Ticks(kIntervalStartKey); }

std::int64_t LivesModel::GetUnlimitedEndTime() const { return stored::Ticks(kUnlimitedEndKey); }
