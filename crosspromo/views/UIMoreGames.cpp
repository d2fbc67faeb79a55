/*
 * Sets the panel's button scales, opens the grid on entry, and after a tap opens the entry and
 * redraws.
 */
#include "crosspromo/views/UIMoreGames.h"

#include "foundation/AudioManager.h"

UIMoreGames::UIMoreGames() : MoreGamesGrid({{1, 1}, {0.7f, 0.7f}, {1.05f, 0.95f}, {0.75f, 0.65f}}) {}

void UIMoreGames::OnEnter() {
  UIBasePanel::OnEnter();
  OpenGrid();
}

void UIMoreGames::OnButtonMoreGamesTaped(int index) {
  AudioManager::Instance()->PlayEffect("button_taped");
  OpenEntry(index);
  RefreshContent();
}
