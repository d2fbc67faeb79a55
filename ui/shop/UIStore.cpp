/*
 * Gem purchases take two steps: a tap only passes the item to SystemPorting, and the static
 * NotifyUserHaveBought credits it later without needing a panel instance. Coin packs settle within
 * the tap itself, with gems taken before coins are given. Both paths look up amounts by position
 * in the header's tables.
 */
#include "ui/shop/UIStore.h"

#include <string>

#include "foundation/AudioManager.h"
#include "foundation/host/SystemPorting.h"
#include "foundation/player/DataManager.h"
#include "foundation/player/LivesModel.h"
#include "foundation/text/MultiLanguage.h"
#include "ui/manager/Adverts.h"
#include "ui/manager/UIManager.h"
#include "ui/panels/UISuccessful.h"
#include "ui/panels/UITips.h"

namespace {

constexpr int kSecondsAnHour = 3600;

}  // namespace

void UIStore::NotifyUserHaveBought(InAppPurchaseItem item) {
  UIManager::Instance().OpenPanel(UIPanelType::UIPurchaseSuccessful);
  // An item of value 9 has index 8, which brings 2500 gems and 6 hours, or 21600 seconds, of
  // unlimited lives.
  DataManager::Instance().ChangeGemsCount(GemsCount.at(IndexOf(item)));
  if (const int hours = kUnlimitedLivesHours.at(IndexOf(item)); hours > 0) {
    LivesModel::Instance().AddUnlimitedLivesTime(hours * kSecondsAnHour);
  }
}

void UIStore::OnEnter() {
  UIBasePanel::OnEnter();
  Adverts::Current().HideStrip();
  for (int i = 0; i < kItems; ++i) textGemsCount[i]->SetText(std::to_string(GemsCount[i]));
  DataManager& wallet = DataManager::Instance();
  wallet.SetEnterStoreTimes(wallet.EnterStoreTimes() + 1);
}

void UIStore::OnButtonBuyTaped(InAppPurchaseItem item) {
  AudioManager::Instance()->PlayEffect("button_taped");
  SystemPorting::BuyItem(item);
}

void UIStore::OnButtonBuyCoinsTaped(int id) {
  AudioManager::Instance()->PlayEffect("button_taped");
  DataManager& wallet = DataManager::Instance();
  // The debit doubles as the funds check, so a refusal returns before any coins are added. at()
  // throws on a bad id before anything is spent, which keeps the unchecked CoinsCount[id] below in
  // range.
  if (!wallet.ChangeGemsCount(-GemsSpend.at(id))) {
    UITips::contentString = MultiLanguage::GetLanguageStringById(TextId::NotEnoughGems);
    UIManager::Instance().OpenPanel(UIPanelType::UITips);
    return;
  }
  wallet.ChangeCoinsCount(CoinsCount[id]);
  UISuccessful::Show(UISuccessfullType::Coins, TextId::PurchaseSuccessful,
                     UISuccessful::YouHaveGot(CoinsCount[id], TextId::Coins));
}
