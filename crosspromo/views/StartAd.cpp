/*
 * Tries the start screen's picture after a short delay and puts it away on either button. The
 * spent flag is static, so it holds for a later StartAd object too.
 */
#include "crosspromo/views/StartAd.h"

#include "crosspromo/AdManager.h"
#include "crosspromo/BigAd.h"
#include "engine/core/Object.h"
#include "foundation/host/SystemNotify.h"
#include "foundation/host/SystemPorting.h"

void StartAd::Start() {
  if (!SystemNotify::AreAdvertsRemoved()) Invoke("CheckShow", kCheckDelay, [this] { CheckShow(); });
}

void StartAd::CheckShow() {
  if (CanShowAd() && AdManager::Instance()->CanShow()) {
    BigAd& bigAd = BigAd::Instance();
    const bool ready = bigAd.hasStartAdLoaded && !bigAd.spriteBigAd.empty();
    if (ready) rawImage->sprite = bigAd.GetAdSprite();
    rawImage->GetObject().SetActive(ready);
  }
  // Spent even when no picture was ready or adverts may not show, so one that loads later is not
  // tried again in this run.
  checkSpent_ = true;
}

void StartAd::OnButtonAdTaped() {
  SystemPorting::SendStatisticsToAndroid("_ad_start_taped");
  BigAd::Instance().OpenMarket();
  OnButtonPlayGameTaped();
}

void StartAd::OnButtonPlayGameTaped() { rawImage->GetObject().SetActive(false); }

bool StartAd::IsShow() const { return rawImage->GetObject().IsActive(); }
