#pragma once

#include "engine/core/Object.h"

// Removes its object some seconds after it starts; never, with a delay of 0 or less.
class AutoDestroy final : public Component {
 public:
  explicit AutoDestroy(float seconds) : deleyDestroyTime(seconds) {}

 private:
  void Start() override {
    if (deleyDestroyTime > 0) Destroy(GetObject(), deleyDestroyTime);
  }

  float deleyDestroyTime;
};
