/*
 * Decides how a level ends and keeps the two outcomes apart. Player_off goes from No to Reached
 * when a ball gets to the end, then to Ending when the continue is offered; ContinueGame sets it
 * back to No. A win counts only while CanBeWon holds and once no chain is active. On a loss the
 * chains speed up and are waited for before the failure is reported.
 */
#include <algorithm>

#include "engine/core/Runtime.h"
#include "foundation/AudioManager.h"
#include "foundation/host/SystemPorting.h"
#include "foundation/level/LevelDataManager.h"
#include "gameplay/birds/FeatherItem.h"
#include "gameplay/bonus/BonuseCenter.h"
#include "gameplay/chain/MainStart.h"
#include "gameplay/controller/ControlOfPl.h"

namespace {
constexpr float kRollOutSpeed = 2;
}

bool ControlOfPl::IsInPlay() const {
  // The last bird home clears the chains for good; the balls still to come go as they come.
  const bool birdsAreHome = LevelDataManager::Instance().totalBirdCount >= 1 && FeatherItem::Instance()->HasFinished();
  return CanBeWon() && !birdsAreHome && !std::ranges::all_of(SetOfLines, &MainStart::HasWin);
}

void ControlOfPl::WinProcess(MainStart& GetScript) {
  if (isWin || !CanBeWon()) return;
  GetScript.Finish();
  // With two chains the first one cleared stops here, and the second one completes the win.
  if (std::ranges::any_of(SetOfLines, &MainStart::Active)) return;

  isWin = true;
  isUserCanThrowBall = false;
  LevelDataManager& progress = LevelDataManager::Instance();
  const int level = progress.CurrentLevel();
  SystemPorting::WinLevel(level);
  progress.AddOneLevelWinTimes(level);
  progress.SetLevelStarCount(level, LevelScreens::Get().StarCount());
  // Both counts include the present attempt, so this holds only for a win at the first try.
  if (progress.GetLevelPlayTimes(level) <= 1 && progress.GetLevelWinTimes(level) == 1) progress.SetPassedFirst(level);
  AudioManager::Instance()->PlayEffect("win");
  LevelScreens::Get().ShowLevelComplete();
}

void ControlOfPl::BallReachedEnd(BallControl& ball, MainStart& chain) {
  if (Player_off == EndOfPath::Ending) {
    chain.RemoveBall(ball);
    Destroy(ball.GetObject());
  } else if (CanBeWon() && !ball.isSetToEndDestroy && !BonuseCenter::Instance()->IsContinuing()) {
    // CanBeWon is false from here on, so further balls arriving change nothing until the state is
    // Ending.
    Player_off = EndOfPath::Reached;
    isUserCanThrowBall = false;
    // An aim in progress is dropped.
    if (ThrowFinish == Shot::Aiming) ThrowFinish = Shot::Idle;
  }
}

void ControlOfPl::HandOverToContinue() {
  Player_off = EndOfPath::Ending;
  LevelScreens::Get().BlockLevelButtons();
  for (const Ref<MainStart> chain : SetOfLines) chain->EndOfLine = true;
  Log("###########ShowAddMoves");
  LevelScreens::Get().OfferContinue();
}

void ControlOfPl::ContinueGame() {
  Player_off = EndOfPath::No;
  for (const Ref<MainStart> chain : SetOfLines) chain->EndOfLine = false;
  isUserCanThrowBall = true;
}

Sequence ControlOfPl::AjustAllLines(float delay) {
  co_await Seconds(delay);
  // An empty chain passes -1 and a single ball passes 0; NormalizeLine returns early for both.
  for (const Ref<MainStart> chain : SetOfLines) chain->NormalizeLine(chain->Count() - 1);
}

void ControlOfPl::DoLoseAnimation() {
  for (const Ref<MainStart> chain : SetOfLines) chain->BaseSpeed = chain->StartSpeed = kRollOutSpeed;
  StartSequence(AwaitForLose());
}

// The chains roll out into their holes, one after the other.
Sequence ControlOfPl::AwaitForLose() {
  // DoLoseAnimation has already given all the chains their speed; only the waiting goes chain by
  // chain.
  for (const Ref<MainStart> chain : SetOfLines) {
    while (chain->Count() > 0) {
      // Set again at each step, so a change of speed from elsewhere does not last. The count falls
      // as BallReachedEnd removes arriving balls in the Ending state.
      chain->BaseSpeed = kRollOutSpeed;
      co_await NextPhysicsStep();
    }
    co_await NextPhysicsStep();
  }
  LevelScreens::Get().ShowLevelFailed();
  SystemPorting::FailedLevel(LevelDataManager::Instance().CurrentLevel());
}

void ControlOfPl::QuitLevel() {
  isQuit = true;
  isUserCanThrowBall = false;
}
