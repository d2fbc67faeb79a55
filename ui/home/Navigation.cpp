/*
 * Prepares what the next scene reads on arrival, a score of 0 or the menu's next action, and only
 * then loads it.
 */
#include "ui/home/Navigation.h"

#include "engine/core/Scene.h"
#include "foundation/level/LevelDataManager.h"
#include "foundation/player/LivesModel.h"
#include "foundation/text/MultiLanguage.h"
#include "ui/home/Menu.h"
#include "ui/manager/UIManager.h"

void LoadLevelScene() {
  UIManager::Instance().CleanUp();
  LevelDataManager::Instance().SetCurrentScore(0);
  Scene::Load("Level");
}

void LoadHomeScene(LevelNextAction nextAction) {
  UIManager::Instance().CleanUp();
  Menu::nextAction = nextAction;
  Scene::Load("Menu");
}

bool RequireALife() {
  auto& lives = LivesModel::Instance();
  // Running unlimited time lets the player in even with 0 lives, so the panel opens only when both
  // are used up.
  if (lives.CurrentLives() > 0 || lives.GetUnlimitedLeftTime() > 0) return true;
  UIManager::Instance().OpenPanel(UIPanelType::UILives);
  return false;
}

std::string LevelCaption(int level) {
  return MultiLanguage::GetLanguageStringById(TextId::Level) + " " + std::to_string(level);
}
