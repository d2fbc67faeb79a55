/*
 * Builds the rating dialog, in which the mascot asks for a rating and a row of numbered stars
 * takes the answer.
 */
#include "scenes/kit/Kit.h"
#include "scenes/panels/settings/SettingsTemplates.h"
#include "ui/rating/UIRateUs.h"

namespace {

constexpr float kStarPitch = 100;
constexpr float kStarSide = 92;
constexpr float kBetweenStars = 0.06f;

void AddAnswer(Object& row, UIRateUs& panel, int stars) {
  // Centres the row: with five stars the third is at 0 and the first at -200. The tap areas are as
  // wide as the pitch, so they meet without overlapping.
  const float x = kStarPitch * (static_cast<float>(stars) - (UIRateUs::kMostStars + 1) / 2.0f);
  Button& button = kit::Hotspot(row, {x, 0}, {kStarPitch, 128});
  // The number of stars picks the handler: from kFewestGoodStars up one is called, below it the
  // other.
  button.OnTap(panel, stars >= UIRateUs::kFewestGoodStars ? &UIRateUs::OnButton35Taedp : &UIRateUs::OnButton12Taped);
  Object& answer = button.GetObject().SetName("Stars" + std::to_string(stars));
  // The delay grows with the number, 0.06 for the first star and 0.18 for the third, so they pop
  // in from left to right.
  kit::PopIn(kit::Icon(answer, "ui/star", {0, 16}, kStarSide).GetObject(), kBetweenStars * static_cast<float>(stars));
  kit::Label(answer, std::to_string(stars), kit::Outlined(28, kit::InkOf(kit::Plum)), {0, -48}, {60, 38});
}

}  // namespace

Object& BuildRatingPanel(Object& parent) {
  const kit::Dialog<UIRateUs> frame(parent, TextId::RateUs, {650, 500});
  frame.CloseButton();

  kit::Mascot(frame, kit::Mood::Talking, {-182, 92}, 0.6f);
  kit::Bubble(frame, TextId::HowWouldYouRateUs, {104, 98}, {340, 150}, kit::Tail::Left);
  Object& stage = kit::Stage(frame, {0, -78}, {540, 152});
  for (int stars = 1; stars <= UIRateUs::kMostStars; ++stars) AddAnswer(stage, *frame, stars);
  kit::Twinkles(stage, {}, {500, 120});
  kit::Label(frame, TextId::TellUsWhatYouThink, kit::Paragraph(26), {0, -186}, {490, 52});
  return frame.Root();
}
