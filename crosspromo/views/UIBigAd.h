#pragma once

#include "engine/core/RunStatic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/manager/UIBasePanel.h"

// A full-screen picture of one of the maker's games, whose tap leads to its store page: a plain advert, or the exit
// dialog with a way to quit the game and a way to stay.
class UIBigAd final : public UIBasePanel {
 public:
  // Set by every show test, and kept until the next.
  static inline RunStatic<bool> isShowExitButton;
  static inline RunStatic<int> trySHowTimes;

  // Opens the panel when the list has its three pictures and three levels are open; as a plain advert, only every
  // third time it is asked. Whether it opened.
  static bool TryToShow(bool isShowExit);

  void OnEnter() override;
  void OnCloseAnimationFinshied() override;

  void OnButtonDownloadTaped();
  void OnButtonExitTaped();

  Ref<Object> objWithButtons;
  Ref<Object> objFull;
  Ref<Image> imageAd;
  Ref<Image> imageAd1;
  Ref<Button> buttonExit;
  Ref<Button> buttonCancel;

 protected:
  // The back key closes it at once.
  void Update() override;
};
