/*
 * Keeps the coin total on screen up to date: Start draws it, then each actionCoinsChange redraws
 * it from DataManager. A tap opens the store panel.
 */
#include "ui/shop/TopCoinsItem.h"

#include <string>

#include "foundation/AudioManager.h"
#include "foundation/player/DataManager.h"
#include "ui/manager/UIManager.h"

void TopCoinsItem::OnButtonCoinsTaped() {
  AudioManager::Instance()->PlayEffect("button_taped");
  UIManager::Instance().OpenPanel(UIPanelType::UIStore);
}

void TopCoinsItem::Start() {
  RefreshContent();
  Listen(DataManager::Instance().actionCoinsChange, [this] { RefreshContent(); });
}

void TopCoinsItem::RefreshContent() { textCoins->SetText(std::to_string(DataManager::Instance().GetCoinsCount())); }
