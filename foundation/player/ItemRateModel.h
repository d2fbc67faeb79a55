#pragma once

#include <array>

#include "engine/core/BaseSingleton.h"
#include "engine/core/Event.h"

// After which levels the player is asked for a rating, and how they have answered.
class ItemRateModel final : public BaseSingleton<ItemRateModel> {
 public:
  static constexpr std::array popUplevels{7, 13, 15, 22, 32, 43, 57, 69, 80, 102};

  // Raised by an answer, and whenever a prompt is found due.
  static inline RunStatic<Event> actionChange;

  int GetUserGoodTimes() const;
  int GetUserBadTimes() const;
  void GoodTaped();
  void BadTaped();

  // Asking does not mark the level: only SetRateUIHasPopUp does.
  bool ShouldRateUIPopUp(int level);
  void SetRateUIHasPopUp(int level);
};
