#pragma once

#include "ui/manager/UIBasePanel.h"

// The pause panel: resume, share, or quit the level at the cost of a life.
class UIPaused final : public UIBasePanel {
 public:
  void OnButtonResumeTadped() { OnCloseButtonTaped(); }
  void OnButtonCloseTaped() { OnCloseButtonTaped(); }
  void OnButtonMenuTadped();
  void OnButtonShareTadped();
};
