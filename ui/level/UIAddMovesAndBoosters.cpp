/*
 * Offers a lost level's continuation for gems or a video, and handles giving up. Both ways of
 * playing on go through ContinueLevel and then close the panel by calling OnCloseAnimationFinshied
 * directly. Giving up takes two taps and ends in OnLoseLife, which sets shouldCheckPopUp so that
 * the same closing call leads to the loss. The price step and the day's video count are saved,
 * while the level's video count lives only in memory.
 */
#include "ui/level/UIAddMovesAndBoosters.h"

#include <algorithm>
#include <string>

#include "engine/services/Prefs.h"
#include "foundation/AudioManager.h"
#include "foundation/Stored.h"
#include "foundation/host/SystemNotify.h"
#include "foundation/host/SystemPorting.h"
#include "foundation/player/DataManager.h"
#include "foundation/player/LivesModel.h"
#include "foundation/text/MultiLanguage.h"
#include "foundation/time/DateTime.h"
#include "gameplay/bonus/BonuseCenter.h"
#include "gameplay/controller/ControlOfPl.h"
#include "ui/manager/UIManager.h"

namespace {

constexpr std::string_view kPriceIndexKey = "add_moves_price_index";
constexpr int kLastPriceIndex = UIAddMovesAndBoosters::playOnPrices.size() - 1;
constexpr int kVideosADay = 15;
constexpr float kStraightenDelay = 0.2f;
constexpr float kGiveUpSeconds = 0.15f;
constexpr float kFirstTalkSeconds = 4.333f;

std::string TodayVideoKey() {
  const DateTime today = DateTime::Now();
  // The key changes with the date, so each day has its own count: day 45 of 2024 gives
  // "add_by_video202445".
  return "add_by_video" + std::to_string(today.Year()) + std::to_string(today.DayOfYear());
}

int GetTodayAddByVideoTimes() { return stored::Count(TodayVideoKey()); }

void AddTodayAddByVideoTimes() { stored::ChangeCount(TodayVideoKey(), 1); }

void ContinueLevel() {
  ControlOfPl& level = *ControlOfPl::Instance();
  BonuseCenter::isEndMoveBack = true;
  level.UseBooster(BoosterType::Boost3);
  level.ContinueGame();
  // Started on the level rather than on the panel, which closes right after this.
  level.StartSequence(level.AjustAllLines(kStraightenDelay));
}

}  // namespace

int UIAddMovesAndBoosters::PriceIndex() { return stored::Count(kPriceIndexKey); }

void UIAddMovesAndBoosters::SetPriceIndex(int index) { Prefs::SetInt(kPriceIndexKey, index); }

// Steps through 100, 160, 320 and 390. A stored index beyond the end stays at 390 instead of
// reading past the array.
int UIAddMovesAndBoosters::Price() { return playOnPrices[std::min(PriceIndex(), kLastPriceIndex)]; }

void UIAddMovesAndBoosters::OnEnter() {
  UIBasePanel::OnEnter();
  isSecondExit = false;
  buttonPlayOnMoves->SetActive(true);
  // The video is offered only if fewer than 15 were used today, one is ready and none has been
  // used in this level.
  buttonVideoMoves->SetActive(GetTodayAddByVideoTimes() < kVideosADay && SystemNotify::isVideoReady &&
                              levelVideoAddCardsTimes == 0);
  SecondExitTip->SetActive(false);
  textAddMovePrice->SetText(std::to_string(Price()));
  textTitle->SetText(MultiLanguage::GetLanguageStringById(TextId::ContinueQuestion));
  RefreshContent();
}

void UIAddMovesAndBoosters::RefreshContent() {
  buttonWinMoves->interactable = false;
  textNextFreeSpin->SetEnabled(false);
}

void UIAddMovesAndBoosters::OnCloseAnimationFinshied() {
  UIBasePanel::OnCloseAnimationFinshied();
  // Set only on giving up, so a continued level does not run into the loss. The exchange clears
  // it, and the animation starts once for each time it was set.
  if (std::exchange(shouldCheckPopUp, false)) ControlOfPl::Instance()->DoLoseAnimation();
}

void UIAddMovesAndBoosters::OnButtonAddMovesTaped() {
  AudioManager::Instance()->PlayEffect("button_taped");
  // If the gems cannot be taken, the panel stays open and neither the level nor the price changes.
  if (!DataManager::Instance().ChangeGemsCount(-Price())) return;
  ContinueLevel();
  // Raised only after the charge, so this purchase pays the price shown and the next one pays the
  // higher.
  if (PriceIndex() < kLastPriceIndex) SetPriceIndex(PriceIndex() + 1);
  OnCloseAnimationFinshied();
}

void UIAddMovesAndBoosters::OnButtonVideoAddMovesTaped() {
  AudioManager::Instance()->PlayEffect("button_taped");
  // This only asks for the video; the level goes on in Add3CardsAndClose.
  SystemPorting::OpenVideoAd(VideoResquet::AddThreeMoves);
}

void UIAddMovesAndBoosters::Add3CardsAndClose() {
  if (!IsOpen() || IsClosing()) return;
  ContinueLevel();
  AddTodayAddByVideoTimes();
  OnCloseAnimationFinshied();
  // This count hides the video button for the rest of the level, while the saved one above serves
  // the daily limit.
  ++*levelVideoAddCardsTimes;
}

void UIAddMovesAndBoosters::OnButtonEndGameTaped() {
  AudioManager::Instance()->PlayEffect("button_taped");
  // The first tap sets the flag and shows the warning, the second gives up. OnEnter clears it, so
  // each opening warns again.
  if (std::exchange(isSecondExit, true)) {
    StartSequence(OnLoseLife());
  } else {
    ShowSecondExited();
  }
}

void UIAddMovesAndBoosters::OnButtonWinMovesTaped() {
  AudioManager::Instance()->PlayEffect("button_taped");
  UIManager::Instance().OpenPanel(UIPanelType::UIWinMovesWheel);
}

void UIAddMovesAndBoosters::ShowSecondExited() {
  secondExitText->SetText(MultiLanguage::GetLanguageStringById(TextId::QuitCostsALife));
  SecondExitTip->SetActive(true);
  skeletonGraphicSecond->SetAnimation(0, "bear_talk_1", false);
  // The first clip plays once; the looping one is queued to follow it after 4.333 s.
  skeletonGraphicSecond->AddAnimation(0, "bear_talk_2", true, kFirstTalkSeconds);
}

// The template's close clip must outlast the wait, or its end would close the panel before the life is taken.
Sequence UIAddMovesAndBoosters::OnLoseLife() {
  Close();
  // Must be set before OnCloseAnimationFinshied runs below, or the panel would close without
  // starting the loss.
  shouldCheckPopUp = true;
  SecondExitTip->SetActive(false);
  co_await Seconds(kGiveUpSeconds);
  // Taken before the closing call, so the life is already gone when the lose animation begins.
  LivesModel::Instance().SubtracALife();
  OnCloseAnimationFinshied();
}
