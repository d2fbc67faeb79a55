/*
 * Fades the mask behind the panels in and out, keeps it directly below the front panel, and checks
 * once a second for a mask left over.
 */
#include "ui/manager/UIPanelViews.h"

#include "engine/animation/Tween.h"
#include "engine/ui/Image.h"

namespace {

constexpr Color kClear = kBlack.WithAlpha(0);
constexpr Color kDimmed = kBlack.WithAlpha(0.7f);
constexpr float kFadeSeconds = 0.3f;
constexpr float kWatchdogPeriod = 1;

}  // namespace

void UIPanelViews::Start() {
  InvokeRepeating("OnButtonPanelMaskTaped", kWatchdogPeriod, kWatchdogPeriod, [this] { OnButtonPanelMaskTaped(); });
}

void UIPanelViews::FadeMaskIn() {
  // A fade-out still running would go on to hide the mask under the new panel.
  tween::Stop(*objMask);
  auto& image = objMask->SetActive(true).Get<Image>();
  image.color = kClear;
  tween::Tint(image, kDimmed, kFadeSeconds);
}

void UIPanelViews::FadeMaskOut() {
  tween::Stop(*objMask);
  tween::Tint(objMask->Get<Image>(), kClear, kFadeSeconds).OnComplete(*this, [this] { objMask->SetActive(false); });
}

void UIPanelViews::BringToFront(Object& panel) {
  // The order matters: with children A, mask, B, bringing A forward gives B, mask, A.
  objMask->SetAsLastSibling();
  panel.SetAsLastSibling();
}

void UIPanelViews::OnButtonPanelMaskTaped() {
  for (int i = 0; i < GetObject().ChildCount(); ++i) {
    const Object& child = GetObject().Child(i);
    // The mask is itself a child, so it must not count as a visible panel.
    if (child.IsActive() && &child != objMask.Get()) return;
  }
  objMask->SetActive(false);
}
