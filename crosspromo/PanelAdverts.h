#pragma once

#include "ui/manager/Adverts.h"

// The cross-promotion as the panels see it. A scene without a strip shows none.
class PanelAdverts final : public Adverts {
 public:
  void ShowStrip() override;
  void HideStrip() override;
  bool ShowExitAdvert() override;
};
