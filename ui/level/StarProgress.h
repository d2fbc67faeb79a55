#pragma once

#include <array>

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Prototype.h"
#include "engine/core/RunStatic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The level's score, as a number and as a bar on which a star lights at each of the three thresholds.
class StarProgress final : public Component {
 public:
  static constexpr int kStars = 3;

  // The stars that the score has reached; a win stores it. It lags for as long as a star is lighting up.
  static inline RunStatic<int> starCount;

  // Puts out the stars and empties the bar.
  void Reset();

  // The markers, in the frame of the bar's centre. The last stays where the template puts it.
  std::array<Ref<Object>, kStars> starsPos;
  std::array<Ref<Object>, kStars> objStarLight;
  std::array<Ref<Animator>, kStars> starAni;  // with the trigger "topStar"
  std::array<Ref<Object>, kStars> transformStars;
  Ref<Image> rootTransform;  // its width places the markers
  Ref<Image> progress;
  Ref<Text> textScore;
  Ref<Prototype> objStarParticle;

 private:
  void Start() override;
  void RefreshContent();
  void RefreshStars(int score);
  void LightStar(int index);
  void OnStarShowFinished();
  Sequence PlayParticleStarLight(int index);

  bool isAnimation = false;
};
