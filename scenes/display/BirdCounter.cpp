/*
 * Builds a counter with a readout, a bird that can hop and a hidden check mark, and hands these
 * parts to FeatherItem. The end of the hop is reported to the Feather on the bird's icon.
 */
#include "scenes/display/BirdCounter.h"

#include "gameplay/birds/Feather.h"
#include "gameplay/birds/FeatherItem.h"
#include "scenes/kit/Kit.h"

namespace {

constexpr float kHopSeconds = 0.45f;

// Feather and Animator sit on the icon, while the clip scales and turns the picture below it, so
// the hop leaves the icon's own transform alone.
Object& AddHoppingBird(Object& parent, Vec2 at) {
  Object& icon = parent.AddChild("Feather", at);
  Object& bird = kit::Icon(icon, "ui/bird", {}, 52).GetObject();
  auto& feather = icon.Add<Feather>();
  auto& animator = icon.Add<Animator>();
  animator
      .Add(Clip("hop", kHopSeconds)
               .Scale(bird, kit::Swing(kHopSeconds, 1, 1, 1.4f))
               .Rotation(bird, kit::Swing(kHopSeconds, 2, 0, 14))
               .AtEnd([&feather] { feather.OnAnimationFinished(); }))
      .Initial();
  // The hop is the initial clip, so the animator starts switched off.
  animator.SetEnabled(false);
  return icon;
}

}  // namespace

void BuildBirdCounter(Object& canvas, Vec2 at) {
  auto& counter = canvas.AddChild("FeatherItem", at).Add<FeatherItem>();
  Object& content = counter.GetObject().AddChild("Content");
  counter.content = content;
  counter.textCount = kit::Readout(content, {}, {}, {116, 34});
  counter.textCount->GetObject().SetLocalPosition({12, 0});
  counter.transformFeather = AddHoppingBird(content, {-48, 1});

  Object& check = content.AddChild("Check", {52, -4}).SetActive(false);
  kit::Icon(check, "ui/check", {}, 36);
  kit::PopIn(check);
  counter.objCheck = check;
}
