#pragma once

#include <array>

#include "engine/animation/Rig.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/manager/UIPanelSingleton.h"

// The continue panel, shown when a ball has reached the hole: play on for gems or for a video, or give up, which asks
// twice and costs a life.
class UIAddMovesAndBoosters final : public UIPanelSingleton<UIAddMovesAndBoosters> {
 public:
  static constexpr std::array playOnPrices{100, 160, 320, 390};

  // The continues bought in this level, up to 3.
  static int PriceIndex();
  static void SetPriceIndex(int index);
  // The continues by video in this level.
  static inline RunStatic<int> levelVideoAddCardsTimes;

  void OnEnter() override;
  void OnCloseAnimationFinshied() override;
  void RefreshContent() override;

  void OnButtonAddMovesTaped();
  void OnButtonVideoAddMovesTaped();
  void OnButtonEndGameTaped();
  void OnButtonWinMovesTaped();
  void ShowSecondExited();
  // The video has been watched. Nothing comes of it once the player has chosen another way out.
  void Add3CardsAndClose();

  Ref<Text> textAddMovePrice;
  Ref<Text> textTitle;
  Ref<Text> textNextFreeSpin;
  Ref<Button> buttonWinMoves;
  Ref<Object> buttonVideoMoves;
  Ref<Object> buttonPlayOnMoves;
  Ref<Object> SecondExitTip;
  Ref<Rig> skeletonGraphicSecond;
  Ref<Text> secondExitText;

 private:
  static int Price();
  Sequence OnLoseLife();

  bool isSecondExit = false;
};
