#pragma once

#include "gameplay/LevelScreens.h"

// The panels and the display as a level sees them.
class LevelPanels final : public LevelScreens {
 public:
  void ResetContinueOffers() override;
  void ShowLesson(const Lesson& lesson) override;
  Event& LessonDismissed() override;
  int StarCount() override;
  void BlockLevelButtons() override;
  void OfferContinue() override;
  void ShowLevelComplete() override;
  void ShowLevelFailed() override;
  void ReturnHome() override;
};
