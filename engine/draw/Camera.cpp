/*
 * Builds the world-to-screen transform, with the camera's position at the screen's centre and y
 * turned over.
 */
#include "engine/draw/Camera.h"

#include "engine/core/Object.h"
#include "engine/draw/Screen.h"

Affine Camera::WorldToScreen() {
  const Ref<Camera> camera = Instance();
  // At size 5 this is 720 / 2 / 5 = 72.
  const float zoom = kScreenSize.y / 2 / (camera ? camera->orthographicSize : kDefaultSize);
  Affine view = Affine::From({}, 0, {zoom, -zoom});
  view.origin = kScreenSize / 2.0f - view.Direction(camera ? camera->GetObject().Position() : Vec2());
  return view;
}
