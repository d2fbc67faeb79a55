#pragma once

#include "engine/ui/Text.h"
#include "ui/manager/UIBasePanel.h"

// The last stop of a lost or quit level, whose life has been taken already: retry, or go home. Its entry leaves out
// the base's, so its template must show itself.
class UIFailed final : public UIBasePanel {
 public:
  void OnEnter() override;

  void OnButtonRetryTaped();
  void OnButtonCloseTaped();

  Ref<Text> textScore;
};
