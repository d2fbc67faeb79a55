/*
 * Builds the score, combo, chest and bonus lettering. The root object holds the place on screen,
 * while a child "Body" carries the text and is what Float scales, lifts and fades, so the
 * animation never disturbs the root's position. Score and bonus labels call Finish on their
 * component when the clip ends; the chest label has an AutoDestroy timer set to the clip's length.
 */
#include "scenes/level/effects/PopUps.h"

#include "gameplay/bonus/BonuceView.h"
#include "gameplay/controller/ControlOfPl.h"
#include "gameplay/effects/AutoDestroy.h"
#include "gameplay/effects/Combo.h"
#include "gameplay/effects/ScoreInBall.h"
#include "scenes/kit/Labels.h"
#include "scenes/level/Look.h"
#include "scenes/level/effects/KeptInView.h"
#include "scenes/level/effects/Sparks.h"

namespace look {
namespace {

constexpr float kScoreSeconds = 1.05f;
constexpr float kLabelSeconds = 1.7f;
// Keeps a risen label clear of the bar.
constexpr float kLabelHeadroom = 130;

// Lets the burst beneath it be seen first; then springs up, floats and fades.
Clip Float(Object& body, float seconds, float height) {
  // With 1.05 s the text is full size at 0.34 s, starts to fade at 0.8 s and is gone at the end.
  // Below 0.59 s the fade would begin before the text has finished growing.
  return Clip("float", seconds)
      .Scale(body, {{0.12f, 0}, {0.34f, 1, Ease::OutBack}})
      .Y(body, {{0, 0}, {seconds, height, Ease::OutQuad}})
      .Opacity(body, {{seconds - 0.25f, 1}, {seconds, 0}});
}

TextStyle HeavilyOutlined(float size, Color ink) {
  TextStyle style = kit::Outlined(size, ink);
  style.outline = size * 0.13f;
  return style;
}

}  // namespace

Object& BuildScorePopUp(Object& parent) {
  Object& popUp = parent.AddChild("Score");
  Object& body = popUp.AddChild("Body");
  auto& score = popUp.Add<ScoreInBall>();
  score.textScore = kit::Label(body, {}, HeavilyOutlined(34, kit::kInk), {}, {110, 56});
  // Kept in the order of kBallColors, so that a colour's index also finds its outline.
  for (const BallColor& color : kBallColors) score.outlineColors.push_back(color.ink);
  PlayOnce(popUp, Float(body, kScoreSeconds, 36).AtEnd([&score] { score.Finish(); }));
  return popUp;
}

Object& BuildComboPopUp(Object& parent) {
  Object& popUp = parent.AddChild("Combo");
  AddParticles(popUp, sparks::Flash(kSunlight.WithAlpha(0.6f), 150, 0.5f));
  AddParticles(popUp, sparks::Debris({"play/fx-star"}, 14, 190));
  Object& body = popUp.AddChild("Body").SetLocalRotation(5);
  auto& combo = popUp.Add<Combo>();
  combo.textCombo = kit::GoldLabel(body, {}, 58, {0, 16}, {380, 90});
  combo.textScore = kit::Label(body, {}, HeavilyOutlined(38, kit::kRibbonInk), {0, -34}, {200, 60});
  AddParticles(popUp, sparks::Twinkles(10, 170));
  PlayOnce(popUp, Float(body, kLabelSeconds, 26).Rotation(body, {{0.12f, -22}, {0.47f, 0, Ease::OutBack}}));
  return popUp;
}

Object& BuildChestPopUp(Object& parent) {
  Object& popUp = parent.AddChild("BonusScore");
  Object& body = popUp.AddChild("Body", {0, 56}).SetLocalRotation(6);
  kit::GoldLabel(body, "+" + std::to_string(ControlOfPl::kChestScore), 54, {}, {200, 84});
  // The 56 is the body's height above the root. Since the root is what gets clamped, its margin is
  // 130 + 56 = 186, to keep the label itself clear.
  popUp.Add<KeptInView>(Vec2(80, kLabelHeadroom + 56));
  popUp.Add<AutoDestroy>(kLabelSeconds);
  PlayOnce(popUp, Float(body, kLabelSeconds, 50));
  return popUp;
}

Object& BuildBonusLabel(Object& parent) {
  constexpr Vec2 kBox{320, 64};
  Object& label = parent.AddChild("Bonus label");
  AddParticles(label, sparks::Debris({"play/fx-star"}, 8, 110));
  Object& body = label.AddChild("Body");
  auto& view = label.Add<BonuceView>();
  view.text = kit::GoldLabel(body, {}, 38, {}, kBox);
  // Half the box's width, 160, keeps a full-width label from crossing the side of the screen.
  label.Add<KeptInView>(Vec2(kBox.x / 2, kLabelHeadroom));
  // It sinks, out of the way of the points that rise from the same balls.
  PlayOnce(label, Float(body.SetLocalPosition({0, -24}), kLabelSeconds, -26).AtEnd([&view] { view.Finish(); }));
  return label;
}

}  // namespace look
