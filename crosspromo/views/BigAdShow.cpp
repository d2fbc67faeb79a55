/*
 * Decides whether the big picture may open, opens its panel through UIManager, and carries out the
 * taps that panel and widget have in common. The try counter belongs to the caller and comes in by
 * reference, so panel and widget count apart.
 */
#include "crosspromo/views/BigAdShow.h"

#include "crosspromo/BigAd.h"
#include "engine/core/Runtime.h"
#include "engine/services/Prefs.h"
#include "foundation/AudioManager.h"
#include "foundation/host/SystemPorting.h"
#include "foundation/level/LevelDataManager.h"
#include "ui/manager/UIManager.h"

namespace {

constexpr int kLeastOpenLevels = 3;
constexpr int kPlainShowEvery = 3;

}  // namespace

bool TryToShowBigAd(std::string_view boughtKey, bool isShowExit, int& tries) {
  if (Prefs::GetInt(boughtKey) != 0 || !BigAd::Instance().hasBigAdLoaded) return false;
  if (LevelDataManager::Instance().OpenLevelsCount() < kLeastOpenLevels) return false;
  if (isShowExit) {
    UIManager::Instance().OpenPanel(UIPanelType::UIBigAd);
    return true;
  }
  // Tries count from 0, so the remainders run 0, 1, 2 and the third and sixth passing tries open
  // the panel.
  const bool show = tries % kPlainShowEvery == kPlainShowEvery - 1;
  if (show) UIManager::Instance().OpenPanel(UIPanelType::UIBigAd);
  ++tries;
  return show;
}

void DownloadFromBigAd() {
  AudioManager::Instance()->PlayEffect("button_taped");
  SystemPorting::SendStatisticsToAndroid("_ad_big_taped");
  BigAd::Instance().OpenMarket();
}

void QuitFromBigAd() {
  AudioManager::Instance()->PlayEffect("button_taped");
  Runtime::Current().RequestQuit();
}
