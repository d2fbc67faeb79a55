/*
 * Copies AdManager's count of new entries into the badge, once when enabled and again at each
 * change event until disabled.
 */
#include "crosspromo/views/MoreAdCountTip.h"

#include <string>

#include "crosspromo/AdManager.h"
#include "engine/core/Object.h"

void MoreAdCountTip::OnEnable() {
  moreGamesChanged_ = AdManager::actionMoreGamesChanged->Subscribe([this] { RefreshContent(); });
  RefreshContent();
}

void MoreAdCountTip::RefreshContent() {
  if (textCount) textCount->SetText(std::to_string(*AdManager::moreGameCount));
  objContent->SetActive(AdManager::moreGameCount > 0);
}
