/*
 * Builds the pause dialog: a mascot, buttons for resuming, sharing and going to the menu, a
 * warning about the lost life and an advert at the side. It decides nothing itself: taps on the
 * three buttons and the close button go to handlers of UIPaused, and the caller receives the
 * dialog's root.
 */
#include "scenes/kit/Kit.h"
#include "scenes/panels/LevelPanelTemplates.h"
#include "scenes/promo/PromoViews.h"
#include "ui/level/UIPaused.h"

Object& BuildPausePanel(Object& parent) {
  kit::Dialog<UIPaused> frame(parent, TextId::Paused, {552, 510});
  frame.CloseButton().OnTap(&UIPaused::OnButtonCloseTaped);

  kit::Mascot(kit::Stage(frame, {0, 112}, {432, 140}), kit::Mood::Calm, {0, 6}, 0.47f);
  frame.Button(TextId::Resume, kit::Green, {0, -12}, {340, 76}, "ui/icon-play").OnTap(&UIPaused::OnButtonResumeTadped);
  frame.Button(TextId::Share, kit::Blue, {-112, -98}, {208, 62}, "ui/icon-share").OnTap(&UIPaused::OnButtonShareTadped);
  frame.Button(TextId::Menu, kit::Red, {112, -98}, {208, 62}, "ui/icon-home").OnTap(&UIPaused::OnButtonMenuTadped);

  // Leaving takes a life without asking again.
  Object& warning = kit::Well(frame, {0, -178}, {410, 60});
  kit::Icon(warning, "ui/heart-broken", {-168, 0}, 54);
  kit::Label(warning, TextId::GivingUpCostsALife, kit::Paragraph(22), {28, 0}, {330, 54});

  AddSideAdvert(frame, {-462, 10});
  return frame.Root();
}
