/*
 * Passes a level's requests on to the panels, the guide and the star display. It holds no state of
 * its own: what it resets or reads lives in the classes it calls.
 */
#include "ui/level/LevelPanels.h"

#include "engine/core/Scene.h"
#include "ui/home/Navigation.h"
#include "ui/level/Guide.h"
#include "ui/level/InGame.h"
#include "ui/level/StarProgress.h"
#include "ui/level/UIAddMovesAndBoosters.h"
#include "ui/manager/UIManager.h"

void LevelPanels::ResetContinueOffers() {
  // The price index is kept in Prefs and would carry over into the next level; 0 brings the price
  // back to 100.
  UIAddMovesAndBoosters::SetPriceIndex(0);
  UIAddMovesAndBoosters::levelVideoAddCardsTimes = 0;
}

void LevelPanels::ShowLesson(const Lesson& lesson) { Guide::Instance()->Show(lesson); }

Event& LevelPanels::LessonDismissed() { return Guide::actionGuideFinish; }

int LevelPanels::StarCount() { return StarProgress::starCount; }

// Sets the guard as a running flow would, so the pause, continue and leave clicks are dropped.
// ToLose ignores the guard and frees it at its end.
void LevelPanels::BlockLevelButtons() { Scene::Find("CanvasUI")->Get<InGame>().onceClick = 1; }

void LevelPanels::OfferContinue() { UIManager::Instance().OpenPanel(UIPanelType::UIAddMovesAndBoosters); }

void LevelPanels::ShowLevelComplete() { UIManager::Instance().OpenPanel(UIPanelType::UIComplete); }

void LevelPanels::ShowLevelFailed() { UIManager::Instance().OpenPanel(UIPanelType::UIFailed); }

void LevelPanels::ReturnHome() { LoadHomeScene(LevelNextAction::NoAction); }
