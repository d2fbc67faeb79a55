#pragma once

#include "engine/core/Component.h"

class Text;

// The pop-up at the end of a chain reaction, which also pays its bonus.
class Combo final : public Component {
 public:
  void SetCombo(int comboTimes);

  Ref<Text> textCombo;
  Ref<Text> textScore;

 private:
  void Start() override;
};
