#pragma once

#include "engine/core/Component.h"

class BallControl;
class CurveCreator;

// A zone that renames the balls inside it, so that shots pass them by. With a path set it is a bridge; without, a
// tunnel, or, with DestroyThen_In, the edge of the field.
class HideCollision final : public Component {
 public:
  // How much higher a ball is drawn while it crosses a bridge.
  static constexpr int kBridgeLift = 300;

  bool DestroyThen_In = false;
  Ref<CurveCreator> UnderLine;
  Ref<CurveCreator> AboveLine;

 private:
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  bool IsBridge() const { return UnderLine || AboveLine; }
  void Hide(BallControl& ball) const;
  void Bridge(BallControl& ball) const;
};
