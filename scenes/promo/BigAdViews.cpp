/*
 * Builds the big advert in two forms: a panel run by UIBigAd and a widget run by BigAdContent. The
 * panel holds two layouts side by side in its body, the full picture and the exit dialog, and
 * gives UIBigAd the root of each; neither is hidden here. In both forms a tap on the picture calls
 * the behaviour's download method, which is why the picture helper is a template over the
 * behaviour.
 */
#include "crosspromo/views/BigAdContent.h"
#include "crosspromo/views/UIBigAd.h"
#include "scenes/kit/Kit.h"
#include "scenes/promo/PromoViews.h"

namespace {

using Frame = kit::Panel<UIBigAd>;

// The plain advert, almost the whole screen: the strip is put away while it shows.
constexpr Vec2 kFullPicture{864, 486};
// The middle of the picture, which the close button is measured from as well: adding half the size
// puts it on the upper right corner, at (432, 271).
constexpr Vec2 kFullAt{0, 28};
// The exit dialog.
constexpr Vec2 kExitFrame{760, 540};
// The same 16:9 shape as the full picture and the widget's, so one advert image fits all three
// without distortion.
constexpr Vec2 kExitPicture{576, 324};
constexpr Vec2 kExitAt{0, 42};
// Leaves the row clear of the picture, which ends at 42 - 162 = -120, while the buttons begin at
// -190 + 33 = -157.
constexpr float kExitButtonsY = -190;
// The widget.
constexpr Vec2 kWidgetPicture{304, 171};

// The whole picture is a way to the game's store page.
template <typename Behaviour>
Image& TappablePicture(Object& parent, Behaviour& behaviour, Vec2 at, Vec2 size) {
  Image& picture = kit::FramedPicture(parent, at, size);
  picture.GetObject().SetName("AdPicture").Add<Button>(size).OnTap(behaviour, &Behaviour::OnButtonDownloadTaped);
  return picture;
}

void AddFullLayout(const Frame& frame) {
  Object& full = frame.Body().AddChild("Full");
  frame->objFull = full;
  // The full layout fills imageAd1 and the exit layout imageAd. They are separate images, so a new
  // advert has to be set on both.
  frame->imageAd1 = TappablePicture(full, *frame, kFullAt, kFullPicture);
  Button& close = kit::RoundButton(full, "ui/icon-close", kit::Red, kFullAt + kFullPicture / 2.0f, 58);
  close.GetObject().SetName("Close");
  close.OnTap(*frame, &UIBasePanel::OnCloseButtonTaped);
  Button& download = kit::PillButton(full, TextId::PlayFree, kit::Green, {0, -262}, {300, 70}, "ui/icon-download");
  download.GetObject().SetName("Download");
  download.OnTap(*frame, &UIBigAd::OnButtonDownloadTaped);
  kit::Pulse(download.GetObject());
}

void AddExitLayout(const Frame& frame) {
  Object& withButtons = frame.Body().AddChild("WithButtons");
  frame->objWithButtons = withButtons;
  // The panel itself is made without a frame, so this layout brings its own and the full picture
  // stays bare.
  kit::AddFrame(withButtons, TextId::Exit, kExitFrame);
  frame->imageAd = TappablePicture(withButtons, *frame, kExitAt, kExitPicture);
  frame->buttonExit = kit::PillButton(withButtons, TextId::Exit, kit::Red, {-150, kExitButtonsY}, {250, 66});
  frame->buttonExit->GetObject().SetName("Exit");
  frame->buttonExit->OnTap(*frame, &UIBigAd::OnButtonExitTaped);
  frame->buttonCancel = kit::PillButton(withButtons, TextId::BackToGame, kit::Green, {150, kExitButtonsY}, {250, 66});
  frame->buttonCancel->GetObject().SetName("Cancel");
  frame->buttonCancel->OnTap(*frame, &UIBasePanel::OnCloseButtonTaped);
}

}  // namespace

Object& BuildBigAdPanel(Object& parent) {
  const Frame frame(parent);
  AddFullLayout(frame);
  AddExitLayout(frame);
  return frame.Root();
}

void AddBigAdWidget(Object& parent, Vec2 at) {
  Object& view = parent.AddChild("BigAdWidget", at);
  auto& widget = view.Add<BigAdContent>();
  widget.imageAd = TappablePicture(view, widget, {}, kWidgetPicture);
  // Read back from the field set just above. The tag becomes a child of the picture and so moves
  // and hides with it, while the two buttons below belong to the view.
  Object& picture = widget.imageAd->GetObject();
  // The tag reads as a button and hangs below the picture, so it is one.
  Button& tag = kit::TagButton(picture, TextId::PlayFree, kit::Green, {0, -kWidgetPicture.y / 2 - 6}, {170, 44});
  tag.GetObject().SetName("PlayFree");
  tag.OnTap(widget, &BigAdContent::OnButtonDownloadTaped);
  widget.buttonExit = kit::PillButton(view, TextId::Exit, kit::Red, {-84, -150}, {156, 56});
  widget.buttonExit->OnTap(widget, &BigAdContent::OnButtonExitTaped);
  widget.buttonCancel = kit::PillButton(view, TextId::Cancel, kit::Green, {84, -150}, {156, 56});
}
