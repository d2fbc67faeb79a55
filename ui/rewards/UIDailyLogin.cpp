/*
 * Draws the week of daily rewards and grants the one that is due. Each redraw takes the seconds
 * left and the day's index from DailyLoginMode: zero means a reward can be claimed, a positive
 * number is a countdown. A repeating call redraws once a second while the panel is open. A claim
 * grants the item, saves the time, redraws and schedules the close.
 */
#include "ui/rewards/UIDailyLogin.h"

#include <string>

#include "engine/core/Templates.h"
#include "foundation/AudioManager.h"
#include "foundation/player/BoosterType.h"
#include "foundation/text/MultiLanguage.h"
#include "foundation/text/Utility.h"
#include "ui/boosters/BoosterNames.h"
#include "ui/panels/UISuccessful.h"

namespace {

constexpr std::string_view kRedraw = "RefreshContent";
constexpr std::string_view kCloseAfterClaim = "OnCloseButtonTaped";

constexpr int kLastDay = UIDailyLogin::kDays - 1;
constexpr float kRedrawPeriod = 1;
constexpr float kSecondsShownAfterClaim = 2.5f;
constexpr float kItemScale = 0.8f;

void Congratulate(BoosterType booster) {
  UISuccessful::Show(SuccessTypeOf(booster), TextId::Congratulations,
                     UISuccessful::YouHaveGot(1, BoosterName(booster)));
}

}  // namespace

void UIDailyLogin::OnEnter() {
  UIBasePanel::OnEnter();
  RefreshContent();
  InvokeRepeating(kRedraw, kRedrawPeriod, kRedrawPeriod, [this] { RefreshContent(); });
}

void UIDailyLogin::OnExit() {
  UIBasePanel::OnExit();
  CancelInvoke(kRedraw);
  // A player may close the panel by hand before the delay is over; the pending call could
  // otherwise close it again after it is reopened.
  CancelInvoke(kCloseAfterClaim);
}

void UIDailyLogin::RefreshContent() {
  // The first view stands for all of them, since they are made together and then kept.
  if (!gameItems.front()) MakeItemViews();
  auto& model = DailyLoginMode::Instance();
  const int secondsLeft = model.GetNextBonusTime();
  ShowCountdown(secondsLeft);
  ShowDays(secondsLeft);
  model.TimePassOneSeconds();
}

void UIDailyLogin::OnButtonClaimTaped() {
  AudioManager::Instance()->PlayEffect("button_taped");
  auto& model = DailyLoginMode::Instance();
  // Asked afresh, because the button's state is only as recent as the last redraw.
  if (model.GetNextBonusTime() != 0) return;

  const int today = model.BonusIndex();
  GameItems::AddItem(rewardItems[today], 1);
  // There is one more reward than days: index 6 grants rewardItems[6] above and the final entry,
  // rewardItems[7], here. The congratulation names a single booster and is kept for the other
  // days.
  if (today == kLastDay) {
    GameItems::AddItem(rewardItems.back(), 1);
  } else {
    Congratulate(BoosterOf(rewardItems[today]));
  }
  model.SaveBonusTime();
  RefreshContent();
  Invoke(kCloseAfterClaim, kSecondsShownAfterClaim, [this] { OnCloseButtonTaped(); });
}

void UIDailyLogin::MakeItemViews() {
  for (std::size_t i = 0; i < gameItems.size(); ++i) {
    gameItems[i] = Instantiate("GameItems", *transforGameItemParent[i]).SetLocalScale(kItemScale).Get<GameItems>();
    gameItems[i]->SetItem(rewardItems[i]);
  }
}

void UIDailyLogin::ShowCountdown(int secondsLeft) {
  // Zero shows the claim text and a positive number the countdown; a negative one hides the line.
  textNext->GetObject().SetActive(secondsLeft >= 0);
  if (secondsLeft > 0) {
    textNext->SetText(MultiLanguage::GetLanguageStringById(TextId::NextRewardIn) + " " +
                      Utility::GetWatchString(static_cast<float>(secondsLeft)));
  } else {
    textNext->SetText(MultiLanguage::GetLanguageStringById(TextId::ClaimPrize));
  }
}

void UIDailyLogin::ShowDays(int secondsLeft) {
  const int next = DailyLoginMode::Instance().BonusIndex();
  const bool waiting = secondsLeft > 0;
  // Each day carries exactly one of the three marks. With next at 2, indices 0 and 1 are claimed,
  // index 2 is current when due and masked while waiting, and those from 3 on are masked.
  for (int day = 0; day < kDays; ++day) {
    textDays[day]->SetText(std::to_string(day + 1));
    objCurrent[day]->SetActive(day == next && !waiting);
    objHaveClaim[day]->SetActive(day < next);
    objMasks[day]->SetActive(day > next || (day == next && waiting));
  }
  buttonClaim->interactable = secondsLeft == 0;
}
