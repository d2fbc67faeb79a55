#pragma once

#include <optional>

#include "engine/animation/Rig.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/OnlyOneGuide.h"

// The home screen's star chest: counts its stars, shakes as each arrives, and is offered from when it is full until it
// is claimed.
class StarChestItem final : public Component {
 public:
  void RefreshContent();
  void StarCountChanged();
  void OnButtonChestInfoTaped();
  void OnButtonChestOpenTaped();

  Ref<Text> textCurrentMaxStars;
  Ref<Image> ImageProgress;
  Ref<Object> objOpen;
  Ref<Rig> saChest;
  // Where each new star sparkles.
  Ref<Object> transformStar;
  // Shows over a full chest until the player has once tapped its open button.
  Ref<OnlyOneGuide> onlyOneGuide;

 private:
  void OnEnable() override { RefreshContent(); }
  void Start() override;

  // Where the widget rests; taken before its first shake.
  std::optional<Vec2> positionBackUp;
};
