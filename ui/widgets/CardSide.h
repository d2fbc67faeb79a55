#pragma once

#include <vector>

#include "engine/core/Object.h"

// Shows the face that a spinning card turns to the player. A turn about the upright axis is drawn as a width scaled by
// its cosine, so the back is up while the card's object is mirrored.
class CardSide final : public Component {
 public:
  Ref<Object> back;
  // The first is the front.
  std::vector<Ref<Object>> fronts;

 private:
  void Update() override;
};
