/*
 * Records each call that the services make on the frontend, so that a test can compare what was
 * asked and in which order. Actions add a line to `requests`, queries answer from flags that the
 * test sets, and starts of adverts are only counted. Nothing is carried out: ContinueLevel, for
 * one, leaves continuePanelOpen as it is.
 */
#pragma once

#include <string>
#include <vector>

#include "foundation/Frontend.h"

// Stands in for the panels and adverts, and notes what the services ask of them.
class RecordingFrontend : public Frontend {
 public:
  // Connects a new one to the current run, which owns it.
  static RecordingFrontend& Connect() {
    auto frontend = std::make_unique<RecordingFrontend>();
    // Taken before the move empties the pointer; the reference is good only while the run keeps
    // the frontend.
    RecordingFrontend& connected = *frontend;
    Frontend::Connect(std::move(frontend));
    return connected;
  }

  void OpenStore() override { requests.push_back("store"); }
  void CloseAllPanels() override { requests.push_back("close all"); }
  void CreditStoreItem(InAppPurchaseItem item) override {
    // The item is noted by its enum value, such as "credit 3".
    requests.push_back("credit " + std::to_string(static_cast<int>(item)));
  }
  void CreditPiggyBank() override { requests.push_back("credit piggy"); }
  void ClosePiggyBankIfOpen() override { requests.push_back("close piggy"); }
  void GrantOneLife() override { requests.push_back("life"); }
  bool IsContinuePanelOpen() override { return continuePanelOpen; }
  void ContinueLevel() override { requests.push_back("continue"); }
  void StartAdverts() override { ++advertStarts; }
  bool IsBigAdLoaded() override { return bigAdLoaded; }
  bool IsMoreGamesLoaded() override { return moreGamesLoaded; }
  void OpenBigAd() override { requests.push_back("big advert"); }
  void OpenMoreGames() override { requests.push_back("more games"); }

  std::vector<std::string> requests;
  int advertStarts = 0;
  bool continuePanelOpen = false;
  bool bigAdLoaded = false;
  bool moreGamesLoaded = false;
};
