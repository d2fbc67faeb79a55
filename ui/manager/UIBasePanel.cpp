/*
 * Carries a panel through one showing. Init readies it, OnEnter shows it and starts the open clip,
 * and Close locks its controls and starts the close clip. The close step then hands it to the
 * UIManager, which calls OnExit and InactivePanel.
 */
#include "ui/manager/UIBasePanel.h"

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/ui/Control.h"
#include "foundation/AudioManager.h"
#include "ui/manager/Adverts.h"
#include "ui/manager/UIManager.h"

namespace {

constexpr std::string_view kTimedClose = "OnCloseAnimationFinshied";

}  // namespace

void UIBasePanel::Init() {
  animator = GetObject().FindInChildren<Animator>();
  if (!controls_) controls_ = GetObject().Add<ControlGroup>();
  // The last Close left this off, and a panel made once is shown again; without the reset it would
  // take no taps and count as closing.
  controls_->interactable = true;
}

void UIBasePanel::OnEnter() {
  Adverts::Current().ShowStrip();
  AudioManager::Instance()->PlayEffect("dailog_enter");
  GetObject().SetActive(true);
  animator->SetTrigger("open");
  GetObject().SetAsLastSibling();
}

void UIBasePanel::OnResume() { GetObject().SetActive(true); }

void UIBasePanel::OnExit() {
  Adverts::Current().HideStrip();
  AudioManager::Instance()->PlayEffect("dailog_exit");
  GetObject().SetSiblingIndex(0);
}

void UIBasePanel::OnCloseAnimationFinshied() { UIManager::Instance().ClosePanel(*this); }

void UIBasePanel::Close() {
  if (!IsOpen() || IsClosing()) return;
  controls_->interactable = false;
  animator->SetTrigger("close");
}

void UIBasePanel::OnCloseButtonTaped() {
  AudioManager::Instance()->PlayEffect("button_taped");
  Close();
}

void UIBasePanel::InactivePanel() {
  // A timed close still pending could otherwise shut a later showing of the same panel.
  CancelInvoke(kTimedClose);
  GetObject().SetSiblingIndex(0);
  GetObject().SetActive(false);
}

bool UIBasePanel::IsOpen() const { return UIManager::Instance().IsOpen(*this); }

// Close marks the panel by switching its controls off; no separate flag is kept.
bool UIBasePanel::IsClosing() const { return IsOpen() && !controls_->interactable; }

void UIBasePanel::CloseAfter(float seconds) {
  Invoke(kTimedClose, seconds, [this] { OnCloseAnimationFinshied(); });
}
