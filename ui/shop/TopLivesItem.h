#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Text.h"

// The counter of lives with its countdown, redrawn once a second. It leads to the lives panel.
class TopLivesItem final : public Component {
 public:
  void OnButtonLivesTaped();

  Ref<Text> textLivesCount;
  // Takes the count's place while lives are unlimited.
  Ref<Object> objUnlimited;
  Ref<Text> textCountDown;

 private:
  void Start() override;
  void RefreshContent();
};
