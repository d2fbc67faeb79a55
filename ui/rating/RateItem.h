#pragma once

#include "engine/core/Component.h"

// The rate button. It shows its own object from the first level that prompts for a rating until the player has given
// the same kind of answer twice.
class RateItem final : public Component {
 public:
  void RefreshContent();
  void OnButtonRateTaped();

 private:
  void Start() override;
};
