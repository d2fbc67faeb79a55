/*
 * Connects the game's front end, level panels and adverts, then registers the panel templates and
 * both scenes before it asks for "Menu", which needs them in place.
 */
#include "app/Wiring.h"

#include "crosspromo/GameFrontend.h"
#include "crosspromo/PanelAdverts.h"
#include "engine/core/Scene.h"
#include "scenes/home/HomeScene.h"
#include "scenes/level/LevelScene.h"
#include "scenes/panels/PanelTemplates.h"
#include "ui/level/LevelPanels.h"

void WireGame(Runtime&) {
  Frontend::Connect(std::make_unique<GameFrontend>());
  LevelScreens::Connect(std::make_unique<LevelPanels>());
  Adverts::Connect(std::make_unique<PanelAdverts>());

  RegisterPanelTemplates();
  RegisterHomeScene();
  RegisterLevelScene();
  Scene::Load("Menu");
}
