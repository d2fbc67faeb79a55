/*
 * Runs the lives panel: shows the state of the lives, sells three offers for gems and asks the
 * host for a video that earns one life. A purchase must get through Pay before the model is
 * changed, and ends in Confirm, which redraws and reports it. The video's answer comes back later
 * through a static method. While the panel is enabled, a redraw each second moves the countdown
 * and updates the buttons.
 */
#include "ui/shop/UILives.h"

#include <string>

#include "foundation/AudioManager.h"
#include "foundation/host/SystemPorting.h"
#include "foundation/player/DataManager.h"
#include "foundation/player/LivesModel.h"
#include "foundation/text/MultiLanguage.h"
#include "foundation/text/Utility.h"
#include "ui/panels/UISuccessful.h"

namespace {

// One day, 24 x 60 x 60, to agree with the DayOfUnlimitedLives message shown after the purchase.
constexpr int kUnlimitedSeconds = 86400;

std::string StatusLine(const LivesModel& model) {
  if (const int left = model.GetUnlimitedLeftTime(); left > 0) {
    return MultiLanguage::GetLanguageStringById(TextId::UnlimitedLivesEndIn) + " " +
           Utility::GetFullTimeSting(static_cast<float>(left));
  }
  if (model.IsFull()) return MultiLanguage::GetLanguageStringById(TextId::LivesAreFull);
  return MultiLanguage::GetLanguageStringById(TextId::NextLifeIn) + " " +
         Utility::GetTimeShortSting(static_cast<float>(model.SecondsToNextLife()));
}

}  // namespace

void UILives::VideoFinishedGetOneLife() {
  LivesModel::Instance().AddLives(1);
  // The panel may be gone by the time the host answers. The life is added first, so an open panel
  // draws the new state.
  if (const auto panel = Instance()) panel->RefreshContent();
  UISuccessful::Show(UISuccessfullType::Lives, TextId::PurchaseSuccessful,
                     MultiLanguage::GetLanguageStringById(TextId::YouHaveGot) + " " +
                         MultiLanguage::GetLanguageStringById(TextId::OneLife));
}

void UILives::OnEnter() {
  UIBasePanel::OnEnter();
  RefreshContent();
}

void UILives::RefreshContent() {
  textRefillPrice->SetText(std::to_string(prices[Refill]));
  textMaxAddPrice->SetText(std::to_string(prices[MaxAdd]));
  textUnlimitedPrice->SetText(std::to_string(prices[Unlimited]));

  const LivesModel& model = LivesModel::Instance();
  textTimeLeft->SetText(StatusLine(model));
  // Depends only on the upper limit, so this offer stays open while lives are full or unlimited,
  // unlike the two below.
  buttonMax->interactable = model.MaxLives() != LivesModel::maxLivesLimited;
  const bool lacksLives = model.GetUnlimitedLeftTime() == 0 && !model.IsFull();
  buttonWatch->interactable = lacksLives;
  buttonRefill->interactable = lacksLives;
}

void UILives::OnButtonWatchTaped() {
  AudioManager::Instance()->PlayEffect("button_taped");
  // Only requests the video; the life is granted in VideoFinishedGetOneLife.
  SystemPorting::OpenVideoAd(VideoResquet::GetOneLife);
}

void UILives::OnButtonBuyRefillTaped() {
  if (!Pay(Refill)) return;
  LivesModel& model = LivesModel::Instance();
  // Adds a whole maximum whatever the current count: with 2 of 5 lives it asks for 5, and the
  // surplus is left to AddLives.
  model.AddLives(model.MaxLives());
  Confirm(TextId::LivesRefilled);
}

void UILives::OnButtonBuyMaxAddTaped() {
  if (!Pay(MaxAdd)) return;
  LivesModel::Instance().AddMaxLives();
  Confirm(TextId::MaxLivesPlusOne);
}

void UILives::OnButtonBuyUnlimitedTaped() {
  if (!Pay(Unlimited)) return;
  LivesModel::Instance().AddUnlimitedLivesTime(kUnlimitedSeconds);
  Confirm(TextId::DayOfUnlimitedLives);
}

void UILives::OnEnable() {
  // The name must match the one in OnDisable, which stops the redraws.
  InvokeRepeating("TimeOneSecondPassed", 1, 1, [this] { TimeOneSecondPassed(); });
}

void UILives::OnDisable() { CancelInvoke("TimeOneSecondPassed"); }

bool UILives::Pay(Offer offer) {
  AudioManager::Instance()->PlayEffect("button_taped");
  // The price goes in as a negative change, -99 for Refill, and on false the callers return
  // without granting anything. Offer indexes prices, so the enum and the array must keep the same
  // order.
  return DataManager::Instance().ChangeGemsCount(-prices[offer]);
}

void UILives::Confirm(TextId purchase) {
  RefreshContent();
  UISuccessful::Show(UISuccessfullType::Lives, TextId::PurchaseSuccessful,
                     MultiLanguage::GetLanguageStringById(purchase));
}
