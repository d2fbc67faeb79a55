#pragma once

#include "engine/core/BaseSingleton.h"

// When the daily reward is due, and which of the week's seven comes next. It goes by the game clock, so setting the
// device's clock wins nothing. A reward is due from the midnight after the last claim; missed days cost no step.
class DailyLoginMode final : public BaseSingleton<DailyLoginMode> {
 public:
  static constexpr int openLevel = 8;
  static constexpr int kDays = 7;
  static constexpr int kNotAvailable = -1;

  // The player has come far enough, and the network time has arrived.
  bool IsValid() const;
  // The seconds until a reward is due: 0 when one is, and kNotAvailable when that cannot be told.
  int GetNextBonusTime() const;

  int BonusIndex() const;
  void SetBonusIndex(int index);
  // Records a claim, due or not, and moves on a step.
  void SaveBonusTime();

  // Whether the panel may open by itself: a reward is due, and it has not done so for twelve hours.
  bool CanPopUp() const;
  void SavePopUpTime();

  // Keeps the countdown in lastNextTime, when there is one.
  void TimePassOneSeconds();

  int lastNextTime = kNotAvailable;
};
