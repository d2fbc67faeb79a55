/*
 * Small builders for level actors, which bridge world units and canvas units and wrap the making
 * of pictures, particles and one-clip animations. Both forms of AddStage share one scale; the
 * sorted one adds a Canvas.
 */
#include "scenes/level/Look.h"

#include "engine/animation/Animator.h"
#include "engine/draw/Screen.h"
#include "engine/ui/Canvas.h"

namespace look {

Object& AddStage(Object& parent, float parentScale) {
  // Dividing by the parent's scale cancels it: under a parent scaled to 0.5 the stage is twice as
  // large, so its children keep their drawn size. The scale must not be 0.
  return parent.AddChild("Stage").SetLocalScale(1 / (kCanvasUnitsPerWorldUnit * parentScale));
}

Object& AddStage(Object& parent, Sorting sorting, float parentScale) {
  return AddStage(parent, parentScale).Add<Canvas>(sorting).GetObject();
}

Object& AddPicture(Object& parent, const Sprite& sprite, Color color) {
  auto& image = parent.AddChild("Picture").Add<Image>(sprite);
  image.color = color;
  return image.GetObject();
}

Object& AddLight(Object& parent, const Sprite& sprite, Color color) {
  Object& light = AddPicture(parent, sprite, color);
  light.Get<Image>().additive = true;
  return light;
}

Object& AddParticles(Object& parent, ParticleStyle style, Vec2 at) {
  return parent.AddChild("Particles", at).Add<Particles>(std::move(style)).GetObject();
}

void PlayOnce(Object& object, Clip clip) { object.Add<Animator>().Add(std::move(clip)).Initial(); }

void PlayLooping(Object& object, Clip clip) { object.Add<Animator>().Add(std::move(clip)).Initial().Looping(); }

}  // namespace look
