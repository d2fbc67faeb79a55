#pragma once

#include "engine/core/Component.h"

// The hole at the end of a path. Its lid slides up as the chain comes near.
class FinishPoint final : public Component {
 public:
  // The lid's local height.
  static constexpr float kClosedHeight = 0.1f;
  static constexpr float kLidTravel = 0.356f;

  // 0 is closed, 1 wide open.
  void SetProgress(float progress);
  void CloseMouth();

  Ref<Object> transformTop;
};
