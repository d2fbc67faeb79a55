/*
 * Builds the score bar with its star markers, burst and score readout, and stores the parts in
 * StarProgress. AddMarker gives each star an empty outline, with a glow and a lit star that both
 * start hidden.
 */
#include "scenes/display/ScoreBar.h"

#include "scenes/kit/Kit.h"
#include "ui/level/StarProgress.h"

namespace {

constexpr Vec2 kBarSize{392, 26};
constexpr float kStarSide = 42;
constexpr float kLightUpSeconds = 0.9f;  // the burst follows

void AddMarker(StarProgress& bar, int index) {
  // Each marker starts at the same place near the bar's right end, 392 / 2 - 4 = 192 from the
  // middle, so they overlap until moved.
  Object& marker = bar.GetObject().AddChild("Marker", {kBarSize.x / 2 - 4, 1.8f});
  kit::Icon(marker, "ui/star-empty", {}, kStarSide);

  Object& light = marker.AddChild("Light").SetActive(false);
  kit::Glow(light, {}, 58, kit::kGold.WithAlpha(0.55f));

  Object& lit = marker.AddChild("Lit").SetActive(false);
  Object& star = kit::Icon(lit, "ui/star", {}, kStarSide).GetObject();
  auto& animator = lit.Add<Animator>();
  // The star grows to double size while rising 36, hangs there from 0.3 to 0.65 seconds, and is
  // back in its place at normal size at 0.9. Its turn ends earlier, at 0.6.
  animator
      .Add(Clip("topStar", kLightUpSeconds)
               .Scale(star, {{0, 0}, {0.3f, 2, Ease::OutBack}, {0.65f, 2}, {kLightUpSeconds, 1, Ease::InBack}})
               .Y(star, {{0, 0}, {0.3f, -36}, {0.65f, -36}, {kLightUpSeconds, 0, Ease::InQuad}})
               .Rotation(star, {{0, 144}, {0.6f, 0, Ease::OutBack}}))
      .OnTrigger("topStar");

  // The four arrays share one index, so an entry in each describes the same star.
  bar.starsPos[index] = marker;
  bar.objStarLight[index] = light;
  bar.starAni[index] = animator;
  bar.transformStars[index] = star;
}

}  // namespace

Text& BuildScoreBar(Object& canvas, Vec2 at) {
  Object& object = canvas.AddChild("StarProgress", at);
  auto& bar = object.Add<StarProgress>();
  bar.progress = kit::Bar(object, {}, kBarSize);
  // The kit scales its bands, so the fill's own size is not its length on the screen.
  bar.rootTransform = object.Add<Image>(Sprite(), Vec2(kBarSize.x - 8, kBarSize.y));
  for (int i = 0; i < StarProgress::kStars; ++i) AddMarker(bar, i);
  bar.objStarParticle =
      Prototype::Make(object, [](Object& parent) -> Object& { return kit::StarBurst(parent, {}, 70); });

  // At 392 / 2 + 89 = 285 from the middle, the readout is placed beyond the bar's end at 196.
  bar.textScore = kit::Readout(object, {}, {kBarSize.x / 2 + 89, 0}, {124, 34});
  bar.textScore->color = Color::Hex(0xFFF0B0);
  return *bar.textScore;
}
