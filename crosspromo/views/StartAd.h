#pragma once

#include "engine/core/MonoSingleton.h"
#include "engine/ui/Image.h"

// A big picture on the start screen, tried once a run, shortly after the first scene that has one has begun.
class StartAd final : public MonoSingleton<StartAd> {
 public:
  static constexpr float kCheckDelay = 0.3f;

  // Until the first full check of the run.
  static bool CanShowAd() { return !*checkSpent_; }

  void CheckShow();
  void OnButtonAdTaped();
  // Puts the picture away.
  void OnButtonPlayGameTaped();
  bool IsShow() const;

  // Its object is the advert.
  Ref<Image> rawImage;

 protected:
  void Start() override;

 private:
  static inline RunStatic<bool> checkSpent_;
};
