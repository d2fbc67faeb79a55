/*
 * Shows the way to the daily login panel only when the next bonus time is exactly zero as it is
 * enabled.
 */
#include "ui/rewards/DailyItem.h"

#include "foundation/AudioManager.h"
#include "foundation/player/DailyLoginMode.h"
#include "ui/manager/UIManager.h"

void DailyItem::OnEnable() { objContent->SetActive(DailyLoginMode::Instance().GetNextBonusTime() == 0); }

void DailyItem::OnButtonTaped() {
  AudioManager::Instance()->PlayEffect("button_taped");
  UIManager::Instance().OpenPanel(UIPanelType::UIDailyLogin);
}
