#pragma once

#include "engine/animation/Rig.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/manager/UIPanelSingleton.h"

// Shows what the piggy has saved and, once that is enough, sells it through the host's store.
class UIPiggyBank final : public UIPanelSingleton<UIPiggyBank> {
 public:
  // The host's answer: pays the saved gems out and moves on to the next piggy. One for an empty piggy is the echo of
  // a double tap, and does nothing.
  static void NotifyUserHaveBought();

  void OnEnter() override;
  void RefreshContent() override;

  void OnButtonCollectTaped();

  Ref<Text> textBold;
  Ref<Text> textInfo;
  // Its object carries an Animator, which draws attention to it.
  Ref<Button> buttonCollect;
  Ref<Text> textGemsCount;
  Ref<Text> textDes;
  Ref<Rig> skeletonGraphicPiggy;
};
