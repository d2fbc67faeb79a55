#pragma once

#include "engine/core/MonoSingleton.h"
#include "engine/math/Affine.h"

// The scene's orthographic camera, centred on its object. A scene without one is seen as by the default camera.
class Camera final : public MonoSingleton<Camera> {
 public:
  static constexpr float kDefaultSize = 5;

  static Affine WorldToScreen();
  static Vec2 WorldToScreen(Vec2 worldPoint) { return WorldToScreen().Point(worldPoint); }
  static Vec2 ScreenToWorld(Vec2 screenPoint) { return WorldToScreen().InversePoint(screenPoint); }

  // Half the height of the view, in world units.
  float orthographicSize = kDefaultSize;
};
