/*
 * Shows the chosen booster's name, icons and pack prices, and handles a purchase. RefreshContent
 * fills the panel from boosterType, while OnButtonBuyTaped takes the gems first, then adds the
 * pack to the stock, marks the booster as selected, shows the success panel and reports the
 * exchange.
 */
#include "ui/boosters/UIBoosterBuy.h"

#include <string>

#include "foundation/AudioManager.h"
#include "foundation/host/SystemPorting.h"
#include "foundation/player/DataManager.h"
#include "foundation/text/MultiLanguage.h"
#include "ui/boosters/BoosterNames.h"
#include "ui/panels/UISuccessful.h"

void UIBoosterBuy::OnEnter() {
  UIBasePanel::OnEnter();
  RefreshContent();
}

void UIBoosterBuy::RefreshContent() {
  textTitle->SetText(MultiLanguage::GetLanguageStringById(BoosterName(boosterType)));
  for (int pack = 0; pack < BoosterModel::kPacks; ++pack) {
    textPrices[pack]->SetText(std::to_string(BoosterModel::Instance().GetPrice(boosterType, pack)));
  }
  for (const auto& icons : booterItemImages) icons->SetType(boosterType);
}

void UIBoosterBuy::OnButtonBuyTaped(int index) {
  AudioManager::Instance()->PlayEffect("button_taped");
  BoosterModel& model = BoosterModel::Instance();
  // The price goes in as a negative change; if it is refused, nothing is granted or reported.
  if (!DataManager::Instance().ChangeGemsCount(-model.GetPrice(boosterType, index))) return;

  // Index 2, for example, gives the pack of 10.
  const int count = counts.at(index);
  model.ChangeCount(boosterType, count, false);
  model.SetChecked(boosterType, true);
  UISuccessful::Show(SuccessTypeOf(boosterType), TextId::PurchaseSuccessful,
                     UISuccessful::YouHaveGot(count, BoosterName(boosterType)));
  SystemPorting::OnExchange(BoosterReportName(boosterType), count);
}
