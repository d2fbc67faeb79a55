#pragma once

#include <optional>

#include "engine/core/BaseSingleton.h"
#include "engine/core/Event.h"
#include "foundation/player/GameItem.h"

// The chest that the stars of won levels fill. Opening it empties it and brings the next. The first ten have fixed
// contents; a later one's are drawn once and hold until it is opened or the run ends. The caller credits them.
class StarChestModel final : public BaseSingleton<StarChestModel> {
 public:
  static constexpr int MAX_STARS = 20;

  Event actionChestChanged;
  Event actionStarChanged;

  int GetStarCount() const;
  // A full chest takes none.
  void AddOneStar();

  // Whether any star chest has ever been opened.
  bool IsOpened() const;
  void SetOpened();
  int GetChestIndex() const;

  GameItem GetItemType(int itemIndex) { return Contents().at(itemIndex).item; }
  int GetItemCount(int itemIndex) { return Contents().at(itemIndex).count; }

 private:
  const ChestContents& Contents();

  std::optional<ChestContents> drawn_;
};
