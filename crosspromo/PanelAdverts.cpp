#include "crosspromo/PanelAdverts.h"

#include "crosspromo/BottomAds.h"

void PanelAdverts::ShowStrip() {
  if (const auto strip = BottomAds::Instance()) strip->Show();
}

void PanelAdverts::HideStrip() {
  if (const auto strip = BottomAds::Instance()) strip->Hide();
}
