#pragma once

#include "engine/core/MonoSingleton.h"
#include "engine/core/Object.h"

// A scene's panel root. Its children are the panels and the mask, which dims and blocks what lies behind the top one.
// It must wake before anything opens a panel.
class UIPanelViews final : public MonoSingleton<UIPanelViews> {
 public:
  void FadeMaskIn();
  void FadeMaskOut();
  // Puts the panel in front, and the mask directly behind it.
  void BringToFront(Object& panel);
  // The watchdog: hides a mask that was left showing with no panel to be seen.
  void OnButtonPanelMaskTaped();

  // Carries an Image.
  Ref<Object> objMask;

 private:
  void Start() override;
};
