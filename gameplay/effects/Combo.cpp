/*
 * Fills in a combo pop-up, adds its bonus to the level's score and removes the pop-up after two
 * seconds. Each SetCombo call pays again.
 */
#include "gameplay/effects/Combo.h"

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "foundation/level/LevelDataManager.h"

namespace {
constexpr int Score_Combo = 100;
constexpr float kLifeSeconds = 2;
}  // namespace

void Combo::Start() { Destroy(GetObject(), kLifeSeconds); }

void Combo::SetCombo(int comboTimes) {
  // Three times gives 3 * 100 = 300.
  const int bonus = comboTimes * Score_Combo;
  textCombo->SetText("Combo x" + std::to_string(comboTimes));
  textScore->SetText(std::to_string(bonus));
  LevelDataManager& level = LevelDataManager::Instance();
  level.SetCurrentScore(level.CurrentScore() + bonus);
}
