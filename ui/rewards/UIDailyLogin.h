#pragma once

#include <array>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/player/DailyLoginMode.h"
#include "ui/manager/UIBasePanel.h"
#include "ui/widgets/GameItems.h"

// The week of daily boosters: which are claimed, when the next is due, and its claim. It closes by itself after one.
class UIDailyLogin final : public UIBasePanel {
 public:
  static constexpr int kDays = DailyLoginMode::kDays;
  // One for each day, then the last day's second.
  static constexpr std::array rewardItems{GameItem::Boost5, GameItem::Boost0, GameItem::Boost6, GameItem::Boost1,
                                          GameItem::Boost2, GameItem::Boost2, GameItem::Boost4, GameItem::Boost3};

  void OnEnter() override;
  void OnExit() override;
  void RefreshContent() override;
  void OnButtonClaimTaped();

  Ref<Text> textNext;
  std::array<Ref<Text>, kDays> textDays;
  std::array<Ref<Object>, kDays> objCurrent;
  std::array<Ref<Object>, kDays> objHaveClaim;
  std::array<Ref<Object>, kDays> objMasks;
  std::array<Ref<Object>, rewardItems.size()> transforGameItemParent;
  Ref<Button> buttonClaim;

 private:
  void MakeItemViews();
  void ShowCountdown(int secondsLeft);
  void ShowDays(int secondsLeft);

  std::array<Ref<GameItems>, rewardItems.size()> gameItems;
};
