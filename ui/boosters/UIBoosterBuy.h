#pragma once

#include <array>
#include <vector>

#include "engine/core/RunStatic.h"
#include "engine/ui/Text.h"
#include "foundation/player/BoosterModel.h"
#include "ui/boosters/BooterItemImages.h"
#include "ui/manager/UIBasePanel.h"

// Sells packs of one booster for gems, and stays open after a purchase.
class UIBoosterBuy final : public UIBasePanel {
 public:
  // Boosters in each pack.
  static constexpr std::array<int, BoosterModel::kPacks> counts{1, 3, 10};
  // The opener sets it just before.
  static inline RunStatic<BoosterType> boosterType;

  void OnEnter() override;
  void RefreshContent() override;

  void OnButtonBuyTaped(int index);

  Ref<Text> textTitle;
  std::array<Ref<Text>, BoosterModel::kPacks> textPrices;
  std::vector<Ref<BooterItemImages>> booterItemImages;
};
