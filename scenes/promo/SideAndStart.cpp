/*
 * Builds two adverts: a side picture run by LeftAd and a start-screen picture run by StartAd. In
 * each the behaviour sits on an outer view and the visible advert is a child of it, so the advert
 * can be hidden while the view stays active. The start advert is built hidden.
 */
#include "crosspromo/views/LeftAd.h"
#include "crosspromo/views/StartAd.h"
#include "scenes/kit/Kit.h"
#include "scenes/promo/PromoViews.h"

namespace {

constexpr Vec2 kSidePicture{160, 216};
constexpr Vec2 kStartPicture{320, 180};
constexpr float kCloseDiameter = 46;

}  // namespace

void AddSideAdvert(Object& parent, Vec2 at) {
  Object& view = parent.AddChild("SideAdvertView", at);
  auto& side = view.Add<LeftAd>();
  Button& button = kit::Hotspot(view, {}, kSidePicture + Vec2(10, 10));
  // Set first because the picture, the mark and the tag are all attached to it, and so show and
  // hide together.
  side.leftAd = button.GetObject().SetName("SideAdvert");
  button.OnTap(side, &LeftAd::OnButtonPlayGameTadped);
  side.leftAdImage = kit::FramedPicture(*side.leftAd, {}, kSidePicture);
  side.objTips = kit::Holder(kit::Badge(*side.leftAd, "!", kSidePicture / 2.0f - Vec2(6, 6), {34, 34}));
  kit::Pulse(*side.objTips);
  // The tag reads as a button and hangs below the picture, so it is one.
  Button& tag = kit::TagButton(*side.leftAd, TextId::PlayFree, kit::Green, {0, -kSidePicture.y / 2 - 4}, {150, 40});
  tag.GetObject().SetName("PlayFree");
  tag.OnTap(side, &LeftAd::OnButtonPlayGameTadped);
}

void AddStartAdvert(Object& canvas, Vec2 at) {
  Object& view = canvas.AddChild("StartAdvertView", at);
  auto& start = view.Add<StartAd>();
  // The picture's object is the advert, which the check shows.
  start.rawImage = kit::FramedPicture(view, {}, kStartPicture);
  Object& advert = start.rawImage->GetObject().SetName("StartAdvert").SetActive(false);
  advert.Add<Button>(kStartPicture).OnTap(start, &StartAd::OnButtonAdTaped);
  // Half the picture's size is its upper right corner, (160, 90), so the cross is centred there.
  Button& close = kit::RoundButton(advert, "ui/icon-close", kit::Red, kStartPicture / 2.0f, kCloseDiameter);
  close.GetObject().SetName("CloseAdvert");
  // Go by the binding and not by the name: this method belongs to the cross, and OnButtonAdTaped
  // to the picture.
  close.OnTap(start, &StartAd::OnButtonPlayGameTaped);
  kit::PopIn(advert);
}
