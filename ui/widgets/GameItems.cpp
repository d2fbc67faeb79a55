/*
 * AddItem is static and routes a reward to the model that keeps it, without touching any icon. The
 * instance part only displays: Start and SetItem both go through RefreshContent, so assigning
 * gameItem directly leaves the old icon up.
 */
#include "ui/widgets/GameItems.h"

#include "foundation/host/SystemPorting.h"
#include "foundation/player/BoosterModel.h"
#include "foundation/player/DataManager.h"
#include "foundation/player/LivesModel.h"
#include "ui/boosters/BoosterNames.h"

void GameItems::AddItem(GameItem item, int count) {
  if (item == GameItem::Gems) {
    DataManager::Instance().ChangeGemsCount(count);
    SystemPorting::OnReward("coins", count);  // the host knows one currency only
  } else if (item == GameItem::Coins) {
    DataManager::Instance().ChangeCoinsCount(count);
    SystemPorting::OnReward("coins", count);
  } else if (item == GameItem::Lives) {
    LivesModel::Instance().AddLives(count);
    SystemPorting::OnReward("lives", count);
  } else if (item == GameItem::Points) {
    // Points are credited without a report to the host.
    DataManager::Instance().ChangePointsCount(count);
  } else if (IsBooster(item) && item <= GameItem::Boost6) {
    const BoosterType booster = BoosterOf(item);
    BoosterModel::Instance().ChangeCount(booster, count, true);
    SystemPorting::OnReward(BoosterReportName(booster), count);
  }
}

void GameItems::SetItem(GameItem value) {
  gameItem = value;
  RefreshContent();
}

void GameItems::RefreshContent() {
  // A value past the end of the list hides every icon.
  for (std::size_t i = 0; i < objItems.size(); ++i) objItems[i]->SetActive(i == static_cast<std::size_t>(gameItem));
}
