#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

// The level's number and its pause button.
class GameUI final : public Component {
 public:
  // Answers only while the player could shoot.
  void OnButtonPauseTaped();

  Ref<Text> textCurrentLevel;

 private:
  void OnEnable() override;
};
