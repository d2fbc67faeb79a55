#pragma once

#include "engine/core/Component.h"

// On the bird counter's icon, beside an Animator that starts switched off and whose clip ends in
// OnAnimationFinished: the icon plays once each time the animator is switched on.
class Feather final : public Component {
 public:
  void OnAnimationFinished();
};
