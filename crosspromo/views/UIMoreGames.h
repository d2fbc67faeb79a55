#pragma once

#include "crosspromo/views/MoreGamesGrid.h"
#include "ui/manager/UIBasePanel.h"

// The more-games panel: the grid, with the small entries' buttons smaller than the big one's.
class UIMoreGames final : public UIBasePanel, public MoreGamesGrid {
 public:
  UIMoreGames();

  void OnEnter() override;
  void RefreshContent() override { RefreshGrid(); }
  void OnButtonMoreGamesTaped(int index);
};
