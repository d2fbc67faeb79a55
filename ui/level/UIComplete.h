#pragma once

#include <array>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "ui/home/LevelNextAction.h"
#include "ui/manager/UIBasePanel.h"

class PiggyBankContent;

// The panel of a won level: its stars and scores, a coin for the piggy with each star, and the two ways home.
class UIComplete final : public UIBasePanel {
 public:
  static constexpr int kStars = 3;
  static constexpr float kSecondsAStar = 0.5f;

  void OnEnter() override;

  void OnButtonToMapTaped() { Leave(LevelNextAction::NoAction); }
  void OnButtonContinueTaped() { Leave(LevelNextAction::PopUpPlayPanel); }
  void OnButtonShareTaped();

  Ref<Text> textLevel;
  Ref<Text> textScore;
  Ref<Text> textScoreBest;  // optional
  std::array<Ref<Object>, kStars> stars;
  Ref<Object> objClose;
  Ref<PiggyBankContent> piggyBankContent;

 private:
  void ShowScores(int level);
  void ShowStars(int count);
  Sequence DelayPlayStarSound(int starSoundIdx, float delayTime);
  void ShowCloseButton();
  void Leave(LevelNextAction nextAction);
};
