#pragma once

#include "engine/ui/Text.h"
#include "ui/manager/UIBasePanel.h"

// Explains how the star chest is filled.
class UIStarChestInfo final : public UIBasePanel {
 public:
  Ref<Text> textContent;
};
