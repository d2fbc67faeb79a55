#pragma once

#include "engine/core/Component.h"
#include "engine/core/RunStatic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

// The big-picture advert as a widget inside a scene or another template: the rotation's picture each time it is
// shown, and the exit and cancel buttons of the exit dialog. Cancel does nothing.
class BigAdContent final : public Component {
 public:
  static inline RunStatic<bool> isShowExitButton;
  static inline RunStatic<int> trySHowTimes;

  // The panel's show test, but held back by a purchase of any kind.
  static bool TryToShow(bool isShowExit);

  void OnButtonDownloadTaped();
  void OnButtonExitTaped();

  Ref<Button> buttonExit;
  Ref<Button> buttonCancel;
  Ref<Image> imageAd;

 protected:
  void OnEnable() override;
};
