/*
 * Brings the advert strip in or sends it away through its animator's status, depending on whether
 * adverts are due.
 */
#include "crosspromo/BottomAds.h"

#include "crosspromo/AdManager.h"
#include "foundation/host/SystemNotify.h"
#include "foundation/level/LevelDataManager.h"

namespace {

bool IsAdvertisingDue() {
  return AdManager::Instance()->CanShow() && LevelDataManager::Instance().OpenLevelsCount() >= 1;
}

}  // namespace

void BottomAds::Show() {
  // When refused, the status stays as it was.
  if (!IsAdvertisingDue() || SystemNotify::AreAdvertsRemoved()) return;
  if (iconAd) iconAd->RefreshContent();
  SetStatus(Shown);
}

void BottomAds::Hide() { SetStatus(IsAdvertisingDue() ? Hidden : Initial); }
