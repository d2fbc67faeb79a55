#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

// The counter of coins, which leads to the store.
class TopCoinsItem final : public Component {
 public:
  void OnButtonCoinsTaped();

  Ref<Text> textCoins;

 private:
  void Start() override;
  void RefreshContent();
};
