/*
 * Lays out counters on the left and round buttons on the right, all on one line. Each helper
 * builds a widget from the kit, adds the behaviour to it, fills in the behaviour's fields and
 * binds the tap. The gems counter differs: it also leaves a marker for flying gems. The settings
 * button is bound straight to the menu.
 */
#include "scenes/home/TopRow.h"

#include "engine/ui/Canvas.h"
#include "scenes/kit/Kit.h"
#include "ui/home/Menu.h"
#include "ui/rating/RateItem.h"
#include "ui/rating/ShareButton.h"
#include "ui/rewards/GemEndPos.h"
#include "ui/shop/TopLivesItem.h"

namespace {

constexpr float kRow = 320;

void AddLivesCounter(Object& canvas, Vec2 at) {
  const kit::CounterParts counter = kit::Counter(canvas, "ui/heart-small", at, 190);
  auto& lives = counter.button.GetObject().SetName("Lives").Add<TopLivesItem>();
  lives.textCountDown = counter.value;
  // The count and the infinity sign share the middle of the heart, so just one of them should
  // show; the sign starts hidden. Both are children of the icon and move with it.
  lives.textLivesCount = kit::Label(counter.icon, {}, kit::Outlined(27, kit::InkOf(kit::Red)), {0, 2}, {40, 36});
  lives.objUnlimited = kit::Icon(counter.icon, "ui/icon-infinity", {0, 2}, 44).GetObject().SetActive(false);
  counter.button.OnTap(lives, &TopLivesItem::OnButtonLivesTaped);
}

// A chest's gems set out from the middle of the screen, in front of its closing panel.
void AddGemsCounter(Object& canvas, Vec2 at) {
  // The icon's position is relative to its counter, so adding the counter's own gives the place on
  // the canvas.
  const Vec2 landing = at + kit::GemsCounter(canvas, at).icon.LocalPosition();
  Object& end = canvas.AddChild("GemEndPos", landing);
  end.Add<Canvas>(Sorting{SortingLayer::Panels, 2});
  // "Start" is a child of the landing point, so an offset of -landing cancels it and puts the
  // start at the canvas's origin.
  end.Add<GemEndPos>().pos = end.AddChild("Start", -landing);
}

void AddRateButton(Object& canvas, Vec2 at) {
  Button& button = kit::RoundButton(canvas, "ui/icon-rate", kit::Plum, at);
  button.OnTap(button.GetObject().SetName("Rate").Add<RateItem>(), &RateItem::OnButtonRateTaped);
}

void AddShareButton(Object& canvas, Vec2 at) {
  Button& button = kit::RoundButton(canvas, "ui/icon-share", kit::Green, at);
  Object& object = button.GetObject().SetName("Share");
  auto& share = object.Add<ShareButton>();
  // On a button 60 across, y -32 sets the gem and its count side by side on the lower edge.
  share.imageType = kit::Icon(object, "ui/gem-small", {-14, -32}, 34);
  share.textCount = kit::Label(object, {}, kit::Outlined(24, kit::kGemInk), {16, -32}, {36, 30});
  button.OnTap(share, &ShareButton::OnButtonShareTaped);
}

}  // namespace

void AddTopRow(Object& canvas, Menu& menu) {
  AddLivesCounter(canvas, {-499, kRow});
  kit::CoinsCounter(canvas, {-263, kRow});
  AddGemsCounter(canvas, {-34, kRow});
  // The round buttons stand 74 apart and their touch areas are 66 wide, which leaves 8 between
  // neighbours.
  AddRateButton(canvas, {438, kRow});
  AddShareButton(canvas, {512, kRow});
  Button& settings = kit::RoundButton(canvas, "ui/icon-gear", kit::Blue, {586, kRow});
  settings.OnTap(menu, &Menu::OnButtonMenuTaped).GetObject().SetName("Settings");
}
