/*
 * Supplies the parts of a dialog: the body that opens and closes, the wooden frame, the ribbon
 * with its title, and the cross. AddPanelBody comes first, since the others are placed on the body
 * that it returns. Its animator reports the end of each motion to the panel, which is how the
 * panel learns that it is fully open or closed.
 */
#include "scenes/kit/Dialog.h"

#include "engine/animation/Animator.h"
#include "scenes/kit/Pictures.h"

namespace kit {
namespace {

constexpr Vec2 kBodyPosition{0, 10};
constexpr float kOpenSeconds = 0.32f;
// Longer than the wait after which giving up closes the continue panel itself.
constexpr float kCloseSeconds = 0.2f;

constexpr float kFrameMargin = 20;
constexpr float kRibbonOverhang = 94;
constexpr float kRivetPitch = 110;

void AddSideOrnaments(Object& body, Vec2 corner, float side) {
  // Rivets are spaced evenly around y -12. A frame 560 high gives (280 - 100) / 110, cut to 1, so
  // three rivets at -122, -12 and 98; a low frame still gets one.
  const int reach = static_cast<int>((corner.y - 100) / kRivetPitch);
  for (int rivet = -reach; rivet <= reach; ++rivet) {
    Icon(body, "ui/rivet", Vec2(side * (corner.x - 10.5f), rivet * kRivetPitch - 12));
  }
  // The picture is mirrored on the right side, where `side` is 1.
  Icon(body, "ui/corner-flowers", {side * (corner.x - 10), 14 - corner.y}).GetObject().SetLocalScale({-side, 1});
}

}  // namespace

Object& AddPanelBody(UIBasePanel& panel) {
  Object& body = panel.GetObject().AddChild("Body", kBodyPosition);
  // The animator sits on the panel's object and moves just the body, so things placed beside the
  // body neither scale nor fade. Its callbacks hold the panel by reference, and both live on the
  // same object.
  auto& animator = panel.GetObject().Add<Animator>();
  // Also the initial state, for a panel whose entry sets no trigger.
  animator
      .Add(Clip("open", kOpenSeconds)
               .Scale(body, {{0, 0.7f}, {kOpenSeconds, 1, Ease::OutBack}})
               .Opacity(body, {{0, 0}, {0.08f, 1}})
               .AtEnd([&panel] { panel.OnOpenAnimationFinshied(); }))
      .Initial()
      .OnTrigger("open");
  animator
      .Add(Clip("close", kCloseSeconds)
               .Scale(body, {{0, 1}, {kCloseSeconds, 0.7f, Ease::InBack}})
               .Opacity(body, {{0.11f, 1}, {kCloseSeconds, 0}})
               .AtEnd([&panel] { panel.OnCloseAnimationFinshied(); }))
      .OnTrigger("close");
  return body;
}

Text& AddFrame(Object& body, const Caption& title, Vec2 size) {
  const Vec2 corner = size / 2.0f;
  // A tip takes the mask away, and the frame alone then keeps taps from what it hides.
  Field(body, "ui/frame", {}, size + 2 * kFrameMargin).Add<Control>(size);
  // Added after the frame's picture and before the ribbon, so the ornaments lie over the wood and
  // the ribbon over both.
  for (const float side : {-1.0f, 1.0f}) AddSideOrnaments(body, corner, side);
  return Ribbon(body, title, {0, corner.y}, size.x);
}

Text& Ribbon(Object& parent, const Caption& title, Vec2 at, float width) {
  const Sprite ribbon("ui/ribbon");
  Field(parent, ribbon, at - Vec2(0, 20), {width + 2 * kRibbonOverhang, ribbon.Size().y});
  // The title is 90 narrower than the frame but never wider than 640: a width of 560 gives 470.
  return Label(parent, title, Outlined(46, kRibbonInk), at + Vec2(0, 5), {std::min(width - 90, 640.0f), 62});
}

Button& AddCloseButton(Object& body, Vec2 frameSize) {
  Button& close = RoundButton(body, "ui/icon-close", Red, frameSize / 2.0f + Vec2(8, 18), 58);
  close.GetObject().SetName("Close");
  return close;
}

}  // namespace kit
