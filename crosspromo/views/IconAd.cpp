/*
 * Fills a row of icon slots from AdManager's parallel lists of addresses and pictures, at once or
 * when the ready event arrives. A tap opens the address, raises its stored count and refreshes the
 * row.
 */
#include "crosspromo/views/IconAd.h"

#include "crosspromo/AdManager.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ports/SystemPort.h"
#include "foundation/Stored.h"
#include "foundation/host/SystemPorting.h"

void IconAd::OnEnable() {
  objContent->SetActive(false);
  iconAdReady_ = AdManager::actionIconAdReady->Subscribe([this] { RefreshContent(); });
  if (AdManager::isIconAdReady) RefreshContent();
}

void IconAd::RefreshContent() {
  const AdManager& ads = *AdManager::Instance();
  // A list that is too short leaves the row as it was, which after OnEnable means hidden, and
  // keeps the index below within the addresses.
  if (ads.adLoadedMarketURL.size() < imageAds.size()) return;
  objContent->SetActive(true);
  for (std::size_t i = 0; i < imageAds.size(); ++i) {
    objTips[i]->SetActive(AdManager::GetIconAdTapTimes(ads.adLoadedMarketURL[i]) == 0);
    imageAds[i]->sprite = ads.listAppIconSprite[i];
  }
}

// The row keeps its order until the list is next loaded.
void IconAd::OnButtonAdTaped(int i) {
  const std::string url = AdManager::Instance()->adLoadedMarketURL.at(i);
  SystemPorting::SendStatisticsToAndroid("_ad_icon_taped");
  CurrentPorts().system.OpenAddress(url);
  stored::ChangeCount("tap_times" + url, 1);
  RefreshContent();
}
