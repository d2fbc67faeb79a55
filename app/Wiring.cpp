#include "app/Wiring.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace {

void BuildTitleScene(Object& root) {
  Object& canvas = Canvas::Make(root, "Canvas", {});
  canvas.AddChild("Backdrop").Add<Image>("home/backdrop");
  canvas.AddChild("Logo", {0, 150}).Add<Image>("home/logo");
}

}  // namespace

void WireGame(Runtime&) {
  Scene::Register("Menu", BuildTitleScene);
  Scene::Load("Menu");
}
