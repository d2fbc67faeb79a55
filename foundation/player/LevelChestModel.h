#pragma once

#include "engine/core/BaseSingleton.h"
#include "engine/core/Event.h"
#include "foundation/player/GameItem.h"

// The chests along the way: chest i belongs to level 10 i and is opened once. The caller credits the contents.
class LevelChestModel final : public BaseSingleton<LevelChestModel> {
 public:
  static constexpr int kLevelsPerChest = 10;

  Event actionChestOpened;

  bool IsOpened(int chestIndex) const;
  void SetOpened(int chestIndex);

  GameItem GetItemType(int chestIndex, int itemIndex) const;
  int GetItemCount(int chestIndex, int itemIndex) const;
};
