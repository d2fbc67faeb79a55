/*
 * Fills the widget from the flag left by the last show test and the picture that BigAd hands out,
 * and passes its taps to the functions shared with the panel.
 */
#include "crosspromo/views/BigAdContent.h"

#include "crosspromo/BigAd.h"
#include "crosspromo/views/BigAdShow.h"
#include "engine/core/Object.h"

bool BigAdContent::TryToShow(bool isShowExit) {
  // Kept even when the test below fails; OnEnable reads it to choose the buttons.
  isShowExitButton = isShowExit;
  return TryToShowBigAd("no_ads", isShowExit, trySHowTimes);
}

void BigAdContent::OnEnable() {
  buttonExit->GetObject().SetActive(isShowExitButton);
  buttonCancel->GetObject().SetActive(isShowExitButton);
  imageAd->sprite = BigAd::Instance().GetAdSprite();
  // With no picture there is nothing to tap either.
  imageAd->GetObject().SetActive(static_cast<bool>(imageAd->sprite));
}

void BigAdContent::OnButtonDownloadTaped() { DownloadFromBigAd(); }

void BigAdContent::OnButtonExitTaped() { QuitFromBigAd(); }
