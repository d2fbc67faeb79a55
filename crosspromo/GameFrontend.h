/*
 * Declares the implementation of Frontend that reaches the user interface, so that callers need
 * only the interface and not the panel headers.
 */
#pragma once

#include "foundation/Frontend.h"

// The panels and the adverts as the services see them.
class GameFrontend final : public Frontend {
 public:
  void OpenStore() override;
  void CloseAllPanels() override;

  void CreditStoreItem(InAppPurchaseItem item) override;
  void CreditPiggyBank() override;
  void ClosePiggyBankIfOpen() override;

  void GrantOneLife() override;
  bool IsContinuePanelOpen() override;
  // Requires the continue panel to exist; ask IsContinuePanelOpen first.
  void ContinueLevel() override;

  void StartAdverts() override;
  bool IsBigAdLoaded() override;
  bool IsMoreGamesLoaded() override;
  void OpenBigAd() override;
  void OpenMoreGames() override;
};
