/*
 * Runs the full-screen picture. TryToShow leaves the mode in a static flag, the shared test opens
 * the panel, and OnEnter reads the flag to choose one of two layouts.
 */
#include "crosspromo/views/UIBigAd.h"

#include "crosspromo/BigAd.h"
#include "crosspromo/BottomAds.h"
#include "crosspromo/views/BigAdShow.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "ui/manager/UIManager.h"

bool UIBigAd::TryToShow(bool isShowExit) {
  // Set before the test, because the test itself may open the panel.
  isShowExitButton = isShowExit;
  return TryToShowBigAd("HaveBoughtGold", isShowExit, trySHowTimes);
}

void UIBigAd::OnEnter() {
  UIBasePanel::OnEnter();
  // The strip would stand over the picture.
  if (const Ref<BottomAds> strip = BottomAds::Instance()) strip->Init();
  objWithButtons->SetActive(isShowExitButton);
  objFull->SetActive(!isShowExitButton);
  imageAd->sprite = BigAd::Instance().GetAdSprite();
  // One request serves both layouts, so they hold the same picture.
  imageAd1->sprite = imageAd->sprite;
}

void UIBigAd::OnCloseAnimationFinshied() {
  // A close that arrives when the panel is not open changes nothing.
  if (!IsOpen()) return;
  UIBasePanel::OnCloseAnimationFinshied();
  shouldCheckPopUp = false;
}

void UIBigAd::OnButtonDownloadTaped() { DownloadFromBigAd(); }

void UIBigAd::OnButtonExitTaped() { QuitFromBigAd(); }

void UIBigAd::Update() {
  if (Input::KeyDown(Key::Escape) && IsOpen()) OnCloseAnimationFinshied();
}
