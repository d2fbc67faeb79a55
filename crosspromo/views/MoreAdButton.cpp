/*
 * Shows the way to more games while the list is loaded and adverts may show, testing again at each
 * change event. A tap leads to the game's own panel or to the host, by the count of new entries.
 */
#include "crosspromo/views/MoreAdButton.h"

#include "crosspromo/AdManager.h"
#include "engine/core/Object.h"
#include "foundation/AudioManager.h"
#include "foundation/host/SystemPorting.h"
#include "ui/manager/UIManager.h"

void MoreAdButton::OnEnable() {
  moreGamesChanged_ = AdManager::actionMoreGamesChanged->Subscribe([this] { RefreshContent(); });
  RefreshContent();
}

void MoreAdButton::RefreshContent() {
  objContent->SetActive(AdManager::isMoreGamesLoaded && AdManager::Instance()->CanShow());
}

void MoreAdButton::OnButtonMoreTaped() {
  AudioManager::Instance()->PlayEffect("button_taped");
  if (AdManager::moreGameCount <= 0) {
    SystemPorting::SendMesseageToAndroid(SystemPorting::ANDROID_MSG_SHOW_MORE);
  } else {
    UIManager::Instance().OpenPanel(UIPanelType::UIMoreGames);
  }
}
