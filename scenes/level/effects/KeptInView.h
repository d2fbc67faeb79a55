#pragma once

#include <glm/common.hpp>

#include "engine/core/Object.h"
#include "engine/draw/Screen.h"

// Moves a pop-up that was put near the screen's edge inward, by enough to keep `margin` around its centre in view.
class KeptInView final : public Component {
 public:
  explicit KeptInView(Vec2 margin) : limit_(kScreenSize / 2.0f - margin) {}

 private:
  void Start() override { GetObject().SetLocalPosition(glm::clamp(GetObject().LocalPosition(), -limit_, limit_)); }

  Vec2 limit_;
};
