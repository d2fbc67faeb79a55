#pragma once

#include "engine/core/MonoSingleton.h"

// The cross-promotion service. One is made at start-up, and it survives scene loads.
class AdManager final : public MonoSingleton<AdManager> {
 public:
  // Does nothing when it exists.
  static void Create();

  // No advert shows before a fixed date of the device's clock.
  bool CanShow() const;
};
