/*
 * Passes the services' requests on to the panels, AdManager and BigAd, and answers their questions
 * from the same places. It keeps no state, so each answer is the state at the moment of the call.
 */
#include "crosspromo/GameFrontend.h"

#include "crosspromo/AdManager.h"
#include "crosspromo/BigAd.h"
#include "ui/level/UIAddMovesAndBoosters.h"
#include "ui/manager/UIManager.h"
#include "ui/piggy/UIPiggyBank.h"
#include "ui/shop/UILives.h"
#include "ui/shop/UIStore.h"

void GameFrontend::OpenStore() { UIManager::Instance().OpenPanel(UIPanelType::UIStore); }

void GameFrontend::CloseAllPanels() { UIManager::Instance().CleanUp(); }

void GameFrontend::CreditStoreItem(InAppPurchaseItem item) { UIStore::NotifyUserHaveBought(item); }

void GameFrontend::CreditPiggyBank() { UIPiggyBank::NotifyUserHaveBought(); }

void GameFrontend::ClosePiggyBankIfOpen() {
  // GetPanel may give nothing, and then there is nothing to close.
  if (const auto panel = UIManager::Instance().GetPanel(UIPanelType::UIPiggyBank)) panel->OnCloseAnimationFinshied();
}

void GameFrontend::GrantOneLife() { UILives::VideoFinishedGetOneLife(); }

bool GameFrontend::IsContinuePanelOpen() {
  const auto panel = UIAddMovesAndBoosters::Instance();
  return panel && panel->IsOpen();
}

// Uses the panel without asking whether there is one, so call it only while IsContinuePanelOpen is
// true.
void GameFrontend::ContinueLevel() { UIAddMovesAndBoosters::Instance()->Add3CardsAndClose(); }

void GameFrontend::StartAdverts() { AdManager::Create(); }

// True once three big pictures are loaded; fewer do not count.
bool GameFrontend::IsBigAdLoaded() { return BigAd::Instance().hasBigAdLoaded; }

// A static flag, so it can be read without an AdManager instance.
bool GameFrontend::IsMoreGamesLoaded() { return AdManager::isMoreGamesLoaded; }

void GameFrontend::OpenBigAd() { UIManager::Instance().OpenPanel(UIPanelType::UIBigAd); }

void GameFrontend::OpenMoreGames() { UIManager::Instance().OpenPanel(UIPanelType::UIMoreGames); }
