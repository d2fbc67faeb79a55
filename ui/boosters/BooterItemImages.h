#pragma once

#include <array>

#include "engine/core/Object.h"
#include "foundation/player/BoosterType.h"

// The icons of all boosters, of which it shows one.
class BooterItemImages final : public Component {
 public:
  void SetType(BoosterType type) {
    for (int i = 0; i < kBoosterCount; ++i) objItems[i]->SetActive(kBoosterTypes[i] == type);
  }

  std::array<Ref<Object>, kBoosterCount> objItems;
};
