#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

// The badge with the number of more-games entries not tapped yet; away at none.
class MoreAdCountTip final : public Component {
 public:
  void RefreshContent();

  Ref<Object> objContent;
  // May be left out.
  Ref<Text> textCount;

 protected:
  void OnEnable() override;
  void OnDisable() override { moreGamesChanged_.Release(); }

 private:
  Subscription moreGamesChanged_;
};
