#pragma once

#include <array>

#include "engine/ui/Text.h"
#include "foundation/host/InAppPurchaseItem.h"
#include "ui/manager/UIBasePanel.h"

// Sells gems and bundles through the host's store, and exchanges gems for coins.
class UIStore final : public UIBasePanel {
 public:
  static constexpr int kItems = 11;
  static constexpr int kCoinPacks = 3;

  // What each item brings, at IndexOf(item).
  static constexpr std::array<int, kItems> GemsCount{100, 500, 1000, 2500, 5000, 10000, 500, 1000, 2500, 5000, 10000};
  static constexpr std::array<int, kItems> kUnlimitedLivesHours{0, 0, 2, 2, 2, 2, 0, 0, 6, 12, 24};
  // What each coin pack brings and costs.
  static constexpr std::array<int, kCoinPacks> CoinsCount{2000, 10000, 50000};
  static constexpr std::array<int, kCoinPacks> GemsSpend{120, 500, 2000};

  static constexpr int IndexOf(InAppPurchaseItem item) { return static_cast<int>(item) - 1; }

  // The host's answer. It is credited whether or not the panel is open.
  static void NotifyUserHaveBought(InAppPurchaseItem item);

  void OnEnter() override;

  // Only asks the host; nothing waits for its answer.
  void OnButtonBuyTaped(InAppPurchaseItem item);
  void OnButtonBuyCoinsTaped(int id);

  std::array<Ref<Text>, kItems> textGemsCount;
};
