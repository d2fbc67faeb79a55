#pragma once

#include <array>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// Pays gems for sharing the game, once on each of a few levels. On any other a tap only clicks.
class ShareButton final : public Component {
 public:
  static constexpr int GemsCount = 10;
  static constexpr std::array showLevels{1, 10, 21, 35, 47, 62, 88, 105};

  void RefreshContent();
  void OnButtonShareTaped();

  // The reward's count and its gem. Their objects are hidden while there is none.
  Ref<Text> textCount;
  Ref<Image> imageType;

 private:
  void OnEnable() override { RefreshContent(); }

  bool shouldShowGems = false;
};
