/*
 * Forwards the panels' advert requests to the scene's strip, if it has one, and to the big-picture
 * panel.
 */
#include "crosspromo/PanelAdverts.h"

#include "crosspromo/BottomAds.h"
#include "crosspromo/views/UIBigAd.h"

void PanelAdverts::ShowStrip() {
  if (const auto strip = BottomAds::Instance()) strip->Show();
}

void PanelAdverts::HideStrip() {
  if (const auto strip = BottomAds::Instance()) strip->Hide();
}

bool PanelAdverts::ShowExitAdvert() { return UIBigAd::TryToShow(true); }
