/*
 * Offers the share reward on the listed levels and remembers each payout under a stored key of its
 * own.
 */
#include "ui/rating/ShareButton.h"

#include <algorithm>
#include <string>

#include "engine/core/Object.h"
#include "foundation/AudioManager.h"
#include "foundation/Stored.h"
#include "foundation/host/SystemPorting.h"
#include "foundation/level/LevelDataManager.h"
#include "foundation/player/DataManager.h"

namespace {

int CurrentLevel() { return LevelDataManager::Instance().CurrentLevel(); }

// Holds the level number, so a payout on level 10 leaves the one on level 21 open.
std::string PaidKey() { return stored::Key("share_reward_", CurrentLevel()); }

}  // namespace

void ShareButton::RefreshContent() {
  shouldShowGems = std::ranges::count(showLevels, CurrentLevel()) > 0 && !stored::Flag(PaidKey());
  textCount->SetText(std::to_string(GemsCount));
  textCount->GetObject().SetActive(shouldShowGems);
  imageType->GetObject().SetActive(shouldShowGems);
}

void ShareButton::OnButtonShareTaped() {
  AudioManager::Instance()->PlayEffect("button_taped");
  // Relies on the last refresh, which found the level listed and its reward unpaid.
  if (!shouldShowGems) return;
  DataManager::Instance().ChangeGemsCount(GemsCount);
  SystemPorting::SendMesseageToAndroid(SystemPorting::ANDROID_MSG_SHARE);
  stored::SetFlag(PaidKey());
  // Reads the flag just set, which hides the reward and makes the next tap pay nothing.
  RefreshContent();
}
