#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/boosters/BooterItemImages.h"

// The button of one booster. While a level is in play a tap uses one, or, with none in stock, offers to buy some; at
// any other time it does nothing.
class BoosterItem final : public Component {
 public:
  void RefreshContent();
  void OnButtonBoosterTyped();

  BoosterType type = BoosterType::Boost0;
  bool isInGameUse = true;
  Ref<BooterItemImages> booterItemsImages;
  Ref<Button> buttonBooster;
  Ref<Object> objLocked;
  Ref<Object> haveBooster;
  Ref<Text> textHaveCount;
  Ref<Object> noBoooster;
  // The mark of a selected booster: a check outside a level, an overlay in one. Either may be absent.
  Ref<Object> objHaveCheck;
  Ref<Object> objUIMask;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnBoosterChanged();
  void UseBooster() const;

  Subscription onChange_;
};
