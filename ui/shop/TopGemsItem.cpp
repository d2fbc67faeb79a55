/*
 * Mirrors DataManager's gem count in a text, drawn at Start and again whenever actionGemsChange is
 * raised; a tap opens the store panel.
 */
#include "ui/shop/TopGemsItem.h"

#include <string>

#include "foundation/AudioManager.h"
#include "foundation/player/DataManager.h"
#include "ui/manager/UIManager.h"

void TopGemsItem::OnButtonTaped() {
  AudioManager::Instance()->PlayEffect("button_taped");
  UIManager::Instance().OpenPanel(UIPanelType::UIStore);
}

void TopGemsItem::Start() {
  RefreshContent();
  Listen(DataManager::Instance().actionGemsChange, [this] { RefreshContent(); });
}

void TopGemsItem::RefreshContent() { text->SetText(std::to_string(DataManager::Instance().GetGemsCount())); }
