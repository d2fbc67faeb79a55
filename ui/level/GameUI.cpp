/*
 * Writes the current level's caption whenever the display is enabled, and opens the pause panel on
 * a tap.
 */
#include "ui/level/GameUI.h"

#include "foundation/AudioManager.h"
#include "foundation/level/LevelDataManager.h"
#include "gameplay/controller/ControlOfPl.h"
#include "ui/home/Navigation.h"
#include "ui/manager/UIManager.h"

void GameUI::OnEnable() { textCurrentLevel->SetText(LevelCaption(LevelDataManager::Instance().CurrentLevel())); }

void GameUI::OnButtonPauseTaped() {
  ControlOfPl& level = *ControlOfPl::Instance();
  // A refused tap returns before the sound, so the button stays silent.
  if (!level.isUserCanThrowBall || !level.IsInPlay()) return;
  AudioManager::Instance()->PlayEffect("button_taped");
  UIManager::Instance().OpenPanel(UIPanelType::UIPaused);
}
