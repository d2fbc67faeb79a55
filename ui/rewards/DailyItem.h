#pragma once

#include "engine/core/Object.h"

// The home screen's way to the daily reward. It shows if a reward is due when it is enabled, and then stays.
class DailyItem final : public Component {
 public:
  void OnButtonTaped();

  // A child: all that is seen, the button included.
  Ref<Object> objContent;

 private:
  void OnEnable() override;
};
