#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

// The counter of gems, which leads to the store.
class TopGemsItem final : public Component {
 public:
  void OnButtonTaped();

  Ref<Text> text;

 private:
  void Start() override;
  void RefreshContent();
};
