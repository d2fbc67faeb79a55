/*
 * Starts the game's long-lived services from one kept object and puts the player at the latest
 * open level. Update serves the developer keys, and CleanUp is called from outside through static
 * access.
 */
#include "foundation/GameManager.h"

#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/services/Prefs.h"
#include "foundation/AudioManager.h"
#include "foundation/Frontend.h"
#include "foundation/host/SystemNotify.h"
#include "foundation/level/LevelDataManager.h"
#include "foundation/player/DataManager.h"
#include "foundation/text/Language.h"
#include "foundation/time/TimeManager.h"

namespace {
constexpr int kDeveloperGems = 1000;
}

void GameManager::Create() {
  if (!Instance()) Scene::AddKeptObject("GameManager").Add<GameManager>();
}

void GameManager::CleanUp() {
  Language::CleanUp();
  Frontend::Instance().CloseAllPanels();
  DataManager::Instance().CleanUp();
}

void GameManager::Awake() {
  Language::Init();
  TimeManager::Create();
  AudioManager::CreatAudioManager();
  Frontend::Instance().StartAdverts();
  SystemNotify::Create();
  // The one-off language setup belongs to the first start alone, and follows the regular Init.
  if (DataManager::Instance().StartTimes() == 1) Language::InitOnlyOnce();
  LevelDataManager& levels = LevelDataManager::Instance();
  // With 12 levels open, level 12 becomes current, and its score and points start at 0.
  levels.SetCurrentLevel(levels.OpenLevelsCount());
  MonoSingleton::Awake();
}

void GameManager::Update() {
  if (Input::DeveloperKeyDown(Key::D)) Prefs::DeleteAll();
  if (Input::DeveloperKeyDown(Key::A)) DataManager::Instance().ChangeGemsCount(kDeveloperGems);
}
