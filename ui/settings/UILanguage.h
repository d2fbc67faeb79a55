#pragma once

#include <array>

#include "engine/ui/Toggle.h"
#include "foundation/text/Language.h"
#include "ui/manager/UIBasePanel.h"

// The choice of language, which takes effect at once.
class UILanguage final : public UIBasePanel {
 public:
  void OnEnter() override;
  void OnToggleValueChanged();

  // One group, in the order of the languages.
  std::array<Ref<Toggle>, Language::kCount> toggles;
};
