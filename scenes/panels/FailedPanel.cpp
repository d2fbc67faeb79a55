/*
 * Builds the panel for a failed level: a broken heart and a message, the score, and buttons to
 * retry or close, both tied to UIFailed. Only the score label is stored in the behaviour, since
 * the other texts are fixed here.
 */
#include "scenes/kit/Kit.h"
#include "scenes/panels/LevelPanelTemplates.h"
#include "scenes/promo/PromoViews.h"
#include "ui/level/UIFailed.h"

Object& BuildFailedPanel(Object& parent) {
  kit::Dialog<UIFailed> frame(parent, TextId::YouFailed, {552, 510});
  frame.CloseButton().OnTap(&UIFailed::OnButtonCloseTaped);
  kit::Mascot(frame, kit::Mood::Sad, {-446, -150}, 0.9f);

  kit::Bob(kit::Icon(kit::Stage(frame, {0, 112}, {432, 144}), "ui/heart-broken", {0, -4}, 146).GetObject());
  kit::Label(frame, TextId::BallsNotCleared, kit::Paragraph(28), {0, 0}, {440, 68});

  Object& well = kit::Well(frame, {0, -76}, {432, 66});
  kit::Label(well, TextId::YourScore, kit::Aligned(kit::Plain(29), TextAlign::Left), {-80, 0}, {226, 46});
  // Right-aligned, so its digits grow towards the caption, which ends at 33; the label itself
  // begins at 40.
  frame->textScore = kit::GoldLabel(well, {}, 44, {118, 1}, {156, 56}, TextAlign::Right);

  AddBigAdWidget(frame, {456, 20});
  frame.Button(TextId::Retry, kit::Green, {0, -164}, {300, 74}, "ui/icon-retry").OnTap(&UIFailed::OnButtonRetryTaped);
  return frame.Root();
}
