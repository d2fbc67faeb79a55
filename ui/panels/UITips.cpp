/*
 * Shows the text its opener has set, plays a sound and closes after two seconds.
 */
#include "ui/panels/UITips.h"

#include "foundation/AudioManager.h"

namespace {

constexpr float kSecondsShown = 2;

}  // namespace

void UITips::OnEnter() {
  UIBasePanel::OnEnter();
  RefreshContent();
  AudioManager::Instance()->PlayEffect("tips");
  CloseAfter(kSecondsShown);
}
