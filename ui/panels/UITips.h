#pragma once

#include <string>

#include "engine/core/RunStatic.h"
#include "engine/ui/Text.h"
#include "ui/manager/UIBasePanel.h"

// A short message that does not dim the screen and closes by itself.
class UITips final : public UIBasePanel {
 public:
  // The opener sets it just before.
  static inline RunStatic<std::string> contentString;

  void OnEnter() override;
  void RefreshContent() override { textContent->SetText(*contentString); }

  Ref<Text> textContent;
};
