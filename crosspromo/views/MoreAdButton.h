#pragma once

#include "engine/core/Component.h"

// The way to the more-games panel, shown once the list is complete. When every game has been tapped it asks the host
// for its own page instead.
class MoreAdButton final : public Component {
 public:
  void RefreshContent();
  void OnButtonMoreTaped();

  Ref<Object> objContent;

 protected:
  void OnEnable() override;
  void OnDisable() override { moreGamesChanged_.Release(); }

 private:
  Subscription moreGamesChanged_;
};
