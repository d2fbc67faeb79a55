/*
 * Fills the panel of a lost level with its score and takes its two taps: a retry loads the level
 * scene only if RequireALife allows it, while closing loads the home scene.
 */
#include "ui/level/UIFailed.h"

#include <string>

#include "foundation/AudioManager.h"
#include "foundation/host/SystemPorting.h"
#include "foundation/level/LevelDataManager.h"
#include "ui/home/Navigation.h"

void UIFailed::OnEnter() {
  SystemPorting::OpenBigAd();
  AudioManager::Instance()->PlayEffect("lose");
  textScore->SetText(std::to_string(LevelDataManager::Instance().CurrentScore()));
}

void UIFailed::OnButtonRetryTaped() {
  AudioManager::Instance()->PlayEffect("button_taped");
  if (RequireALife()) LoadLevelScene();
}

void UIFailed::OnButtonCloseTaped() {
  AudioManager::Instance()->PlayEffect("button_taped");
  LoadHomeScene(LevelNextAction::NoAction);
}
