/*
 * Mirrors the piggy's gems and state on its button while that is enabled, and opens the piggy
 * panel on a tap.
 */
#include "ui/piggy/PiggyItem.h"

#include <string>

#include "foundation/AudioManager.h"
#include "foundation/player/PiggyBankModel.h"
#include "ui/manager/UIManager.h"

void PiggyItem::RefreshContent() {
  const PiggyBankModel& piggy = PiggyBankModel::Instance();
  textCount->SetText(std::to_string(piggy.CurrentGems()));
  // Hides only the child; switching off its own object would run OnDisable and end the
  // subscription that brings it back.
  objContent->SetActive(piggy.GetStatus() != PiggyStatus::NotReady);
  objNormal->SetActive(!piggy.IsFull());
  objFull->SetActive(piggy.IsFull());
  sgPiggy->SetAnimation(0, piggy.IsFull() ? "animation" : "standy", true);
}

void PiggyItem::OnButtonPiggyTaped() {
  AudioManager::Instance()->PlayEffect("button_taped");
  UIManager::Instance().OpenPanel(UIPanelType::UIPiggyBank);
}

void PiggyItem::OnEnable() {
  RefreshContent();
  onChange_ = PiggyBankModel::Instance().changeAction.Subscribe([this] { RefreshContent(); });
}
