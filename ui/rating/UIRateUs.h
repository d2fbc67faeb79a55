#pragma once

#include "ui/manager/UIBasePanel.h"

// Asks for one to five stars. Either answer is counted and closes it; three or more also lead to the host's rating.
class UIRateUs final : public UIBasePanel {
 public:
  static constexpr int kMostStars = 5;
  static constexpr int kFewestGoodStars = 3;

  void OnButton12Taped();
  void OnButton35Taedp();
};
