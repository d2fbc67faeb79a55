/*
 * Shows the piggy in one of three looks and carries out its sale. A tap on collect only asks the
 * host to sell; the gems are paid when the host's answer reaches NotifyUserHaveBought.
 */
#include "ui/piggy/UIPiggyBank.h"

#include <string>
#include <string_view>

#include "engine/animation/Animator.h"
#include "foundation/AudioManager.h"
#include "foundation/host/SystemPorting.h"
#include "foundation/player/DataManager.h"
#include "foundation/player/PiggyBankModel.h"
#include "foundation/text/MultiLanguage.h"
#include "ui/panels/UISuccessful.h"

namespace {

struct Look {
  TextId heading;
  TextId explanation;
  TextId caption;
  std::string_view animation;
  bool loops;
};

// The saving and full looks share a clip, but only the full one loops it.
constexpr Look kSaving{TextId::PiggyReadyToSave, TextId::PiggyGatherGems, TextId::Total, "animation", false};
constexpr Look kReady{TextId::GoodWork, TextId::PiggyCanBeBought, TextId::Total, "standy", true};
constexpr Look kFull{TextId::MaxedOut, TextId::PiggyBestOffer, TextId::Full, "animation", true};

// Full is tested first, so a full piggy gets its own look even when it can also be bought.
const Look& LookOf(const PiggyBankModel& piggy) {
  if (piggy.IsFull()) return kFull;
  return piggy.CanBuy() ? kReady : kSaving;
}

}  // namespace

void UIPiggyBank::NotifyUserHaveBought() {
  PiggyBankModel& piggy = PiggyBankModel::Instance();
  // Read before the piggy is emptied, since both the message and the payout need the amount.
  const int gems = piggy.CurrentGems();
  if (gems == 0) return;
  UISuccessful::Show(UISuccessfullType::Gems, TextId::PurchaseSuccessful, UISuccessful::YouHaveGot(gems, TextId::Gems));
  DataManager::Instance().ChangeGemsCount(gems);
  // Emptying the piggy is what makes a repeated answer stop at the zero check above.
  piggy.SetCurrentGems(0);
  piggy.SetPiggyBought();
}

void UIPiggyBank::OnEnter() {
  UIBasePanel::OnEnter();
  RefreshContent();
}

void UIPiggyBank::RefreshContent() {
  const PiggyBankModel& piggy = PiggyBankModel::Instance();
  const Look& look = LookOf(piggy);
  textBold->SetText(MultiLanguage::GetLanguageStringById(look.heading));
  textInfo->SetText(MultiLanguage::GetLanguageStringById(look.explanation));
  textDes->SetText(MultiLanguage::GetLanguageStringById(look.caption));
  textGemsCount->SetText(std::to_string(piggy.CurrentGems()));
  skeletonGraphicPiggy->SetAnimation(0, look.animation, look.loops);
  buttonCollect->interactable = piggy.CanBuy();
  // The button's animation runs only while a tap can buy something.
  buttonCollect->GetObject().Get<Animator>().SetEnabled(piggy.CanBuy());
}

void UIPiggyBank::OnButtonCollectTaped() {
  AudioManager::Instance()->PlayEffect("button_taped");
  SystemPorting::BuyItem(InAppPurchaseItem::piggyBank);
}
