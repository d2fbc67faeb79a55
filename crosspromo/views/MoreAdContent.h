#pragma once

#include "crosspromo/views/MoreGamesGrid.h"
#include "engine/core/Component.h"

// The more-games grid as a widget inside a scene or another template. It refreshes each time it is shown.
class MoreAdContent final : public Component, public MoreGamesGrid {
 public:
  MoreAdContent();

  void RefreshContent() { RefreshGrid(); }
  void OnButtonMoreGamesTaped(int index);

 protected:
  void OnEnable() override { OpenGrid(); }
};
