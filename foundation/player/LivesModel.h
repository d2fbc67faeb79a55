#pragma once

#include <cstdint>

#include "engine/core/BaseSingleton.h"

// The player's lives. Below the cap one comes back every half hour: by ticks while the game runs, and by the device's
// clock for the time between runs, which is credited when the model is made.
class LivesModel final : public BaseSingleton<LivesModel> {
 public:
  static constexpr int maxLivesLimited = 8;
  static constexpr int kRefillSeconds = 1800;
  static constexpr int kTimerStopped = -1;

  LivesModel();

  int CurrentLives() const { return currentLives; }
  void SetCurrentLives(int lives);
  int MaxLives() const { return maxLives; }
  void SetMaxLives(int lives);
  bool IsFull() const { return currentLives >= maxLives; }
  // Only while the lives are not full.
  int SecondsToNextLife() const { return kRefillSeconds - passedSeconds; }

  // Stops at the cap.
  void AddLives(int lives);
  // Refuses when there is none left, or while lives are unlimited.
  bool SubtracALife();
  // Raises the cap by one, up to maxLivesLimited, and fills the lives.
  void AddMaxLives();
  void TimePassOneSeconds();

  // Whole seconds; 0 when lives are not unlimited.
  int GetUnlimitedLeftTime() const;
  void AddUnlimitedLivesTime(int seconds);

  // In ticks; 0 when unset.
  std::int64_t GetLivesLastUsedTime() const;
  std::int64_t GetUnlimitedEndTime() const;

  // How far the next life has come, below kRefillSeconds; or kTimerStopped.
  int passedSeconds = kTimerStopped;

 private:
  void CreditFinishedIntervals();

  int maxLives = 0;
  int currentLives = 0;
};
