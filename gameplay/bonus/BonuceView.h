#pragma once

#include "engine/core/Object.h"

class Text;

// The floating label that names a collected bonus. Its animation ends in Finish.
class BonuceView final : public Component {
 public:
  void Finish() { Destroy(GetObject()); }

  Ref<Text> text;
};
