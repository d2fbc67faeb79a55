#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "foundation/player/GameItem.h"

// The icon of one kind of reward, and the one place that credits rewards.
class GameItems final : public Component {
 public:
  // Credits the reward and reports it to the host.
  static void AddItem(GameItem item, int count);

  void SetItem(GameItem value);

  GameItem gameItem = GameItem::Gems;
  // An icon for each kind, in the order of GameItem.
  std::vector<Ref<Object>> objItems;

 private:
  void Start() override { RefreshContent(); }
  void RefreshContent();
};
