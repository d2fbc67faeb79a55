#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/RunStatic.h"

class BallControl;
class CurveCreator;

// The root of a level's content. It hands each chain its path and its insertion marker, and always holds two of
// each. Of two contents in one scene the first stays.
class LevelContent final : public Component {
 public:
  static Ref<LevelContent> Instance() { return *_instance; }

  std::array<Ref<BallControl>, 2> ballControls;
  std::array<Ref<CurveCreator>, 2> curveCreators;

 private:
  void Awake() override;

  static inline RunStatic<Ref<LevelContent>> _instance;
};
