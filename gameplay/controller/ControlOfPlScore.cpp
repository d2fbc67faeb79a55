/*
 * Adds points to the level's running score and shows the feedback for them: a number at a spot, a
 * combo pop-up or a bonus effect. The total lives in LevelDataManager, so each path changes it
 * first and calls ShowScore last to copy it into the interface.
 */
#include "engine/ui/Text.h"
#include "foundation/level/LevelDataManager.h"
#include "gameplay/controller/ControlOfPl.h"
#include "gameplay/effects/Combo.h"
#include "gameplay/effects/ScoreInBall.h"

namespace {

constexpr Vec2 kComboPlace{0, -200};

void AddScore(int score) {
  LevelDataManager& level = LevelDataManager::Instance();
  level.SetCurrentScore(level.CurrentScore() + score);
}

}  // namespace

void ControlOfPl::AddScoreGlobal(int score, int index, Vec2 position) {
  AddScore(score);
  auto& popUp = ExampleScore->Copy().SetPosition(position).Get<ScoreInBall>();
  popUp.textScore->SetText(std::to_string(score));
  popUp.textScore->outlineColor = popUp.outlineColors.at(index);
  ShowScore();
}

// Adds nothing itself: SetCombo pays the bonus, so ShowScore must come after it.
void ControlOfPl::AddCombo(int comboTimes) {
  Instantiate("Combo", *ExampleScore->GetObject().Parent())
      .SetLocalPosition(kComboPlace)
      .Get<Combo>()
      .SetCombo(comboTimes);
  ShowScore();
}

void ControlOfPl::AddBonusScore(Vec2 pos) {
  Instantiate("BonusScore", *ExampleScore->GetObject().Parent()).SetPosition(pos);
  AddScore(kChestScore);
  ShowScore();
}

void ControlOfPl::ShowScore() { UIViewScore->SetText(std::to_string(LevelDataManager::Instance().CurrentScore())); }
