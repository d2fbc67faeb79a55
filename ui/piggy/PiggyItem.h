#pragma once

#include "engine/animation/Rig.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

// The piggy's button on the home screen. It hides its content, a child, while there is no piggy.
class PiggyItem final : public Component {
 public:
  void RefreshContent();
  void OnButtonPiggyTaped();

  Ref<Text> textCount;
  Ref<Object> objNormal;
  Ref<Object> objFull;
  Ref<Object> objContent;
  Ref<Rig> sgPiggy;

 private:
  void OnEnable() override;
  void OnDisable() override { onChange_.Release(); }

  Subscription onChange_;
};
