#pragma once

#include <memory>

#include "foundation/host/InAppPurchaseItem.h"

// What the services ask of the panels and adverts above them. One is connected to each run before its first scene.
class Frontend {
 public:
  static void Connect(std::unique_ptr<Frontend> frontend);
  // Throws when none has been connected.
  static Frontend& Instance();

  virtual ~Frontend() = default;

  // The player could not pay for something.
  virtual void OpenStore() = 0;
  virtual void CloseAllPanels() = 0;

  // Purchases are credited, and their success shown, whether or not their panel is open.
  virtual void CreditStoreItem(InAppPurchaseItem item) = 0;
  virtual void CreditPiggyBank() = 0;
  virtual void ClosePiggyBankIfOpen() = 0;

  // The rewards of watched videos.
  virtual void GrantOneLife() = 0;
  virtual bool IsContinuePanelOpen() = 0;
  virtual void ContinueLevel() = 0;

  virtual void StartAdverts() = 0;
  virtual bool IsBigAdLoaded() = 0;
  virtual bool IsMoreGamesLoaded() = 0;
  virtual void OpenBigAd() = 0;
  virtual void OpenMoreGames() = 0;
};
