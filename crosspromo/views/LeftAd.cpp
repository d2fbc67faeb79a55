/*
 * Picks one picture of the side list by stored tap counts, shows it and opens its address when
 * tapped. RefreshContent settles adIndex, and both the marker and the tap find their address
 * through ShownUrl, so they agree on the entry.
 */
#include "crosspromo/views/LeftAd.h"

#include "crosspromo/AdManager.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ports/SystemPort.h"
#include "foundation/AudioManager.h"
#include "foundation/Stored.h"
#include "foundation/host/SystemNotify.h"
#include "foundation/host/SystemPorting.h"

namespace {

// An entry tapped this often is never chosen.
constexpr int kTapBound = 1000;

}  // namespace

void LeftAd::RefreshContent() {
  const AdManager& ads = *AdManager::Instance();
  if (SystemNotify::AreAdvertsRemoved() || !ads.CanShow() || !ads.isLeftLoaded) {
    leftAd->SetActive(false);
    return;
  }
  leftAd->SetActive(true);
  int bound = kTapBound;
  for (std::size_t i = 0; i < ads.leftAdUrl.size(); ++i) {
    const int taps = stored::Count(ads.leftAdUrl[i]);
    // Only strictly fewer taps replace the choice, so a tie keeps the earlier entry: counts of 2,
    // 1, 1 choose index 1. If every entry has reached the bound, adIndex keeps its former value.
    if (taps >= bound) continue;
    adIndex = static_cast<int>(i);
    bound = taps;
  }
  leftAdImage->sprite = ads.leftAdSprite[adIndex % ads.leftAdSprite.size()];
  objTips->SetActive(stored::Count(ShownUrl()) == 0);
}

// The picture stays until the view is next shown.
void LeftAd::OnButtonPlayGameTadped() {
  if (!AdManager::Instance()->isLeftLoaded) return;
  AudioManager::Instance()->PlayEffect("button_taped");
  SystemPorting::SendStatisticsToAndroid("_ad_left_taped");
  const std::string url = ShownUrl();
  CurrentPorts().system.OpenAddress(url);
  // The bare address is the key that RefreshContent compares, so this tap weighs in the next
  // choice.
  stored::ChangeCount(url, 1);
  objTips->SetActive(false);
}

const std::string& LeftAd::ShownUrl() const {
  const std::vector<std::string>& urls = AdManager::Instance()->leftAdUrl;
  return urls[adIndex % urls.size()];
}
