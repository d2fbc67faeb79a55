#include <algorithm>

#include "engine/core/Random.h"
#include "foundation/AudioManager.h"
#include "foundation/level/LevelDataManager.h"
#include "gameplay/birds/FeatherItem.h"
#include "gameplay/bonus/BonuseCenter.h"
#include "gameplay/chain/MainStart.h"
#include "gameplay/controller/ControlOfPl.h"
#include "gameplay/path/CurveCreator.h"

namespace {
constexpr float kFreedStoneSpeed = 1.5f;
constexpr float kDroppedStoneLingers = 0.1f;
constexpr float kWinPopUpSeconds = 0.1f;
constexpr float kWinReportDelay = 1;
}  // namespace

void MainStart::CheckGameWin() {
  if (LevelDataManager::Instance().totalBirdCount >= 1 && !AreBirdsDone()) return;
  if (!IsUsedUp() || hasWin || EndOfLine || !controlOfPl->CanBeWon()) return;
  NumberOfBalls = -1;
  hasWin = true;
  StartSequence(AddWinScore());
}

// The last bird's rescue clears the chain, and every ball that is still to come as it is made.
bool MainStart::AreBirdsDone() {
  const FeatherItem& birds = *FeatherItem::Instance();
  if (!birds.HasFinished()) {
    // With no ball left to carry one, the missing birds are not the player's fault.
    return !birds.IsFeatherFlying() && std::ranges::all_of(controlOfPl->SetOfLines, &MainStart::IsUsedUp);
  }
  while (Count() > 0) {
    BallControl& ball = Ball(Count() - 1);
    CreateDestroyBall(ball);
    controlOfPl->AddScoreGlobal(ControlOfPl::Score_MoreThree, ball.Index(), ball.GetObject().Position());
    Destroy(ball.GetObject());
    RemoveBall(ball);
  }
  return true;
}

// The rest of the path, from where the chain last stood, pays a ball's points for every ball's length.
Sequence MainStart::AddWinScore() {
  const int diameter = static_cast<int>(ConvertTo.x);
  while (SaveFirstBall < path->PointCount() - 2 - diameter) {
    SaveFirstBall += diameter + 1;
    const int tint = Random::Range(0, static_cast<int>(SetOfColors.size()) - 1);
    controlOfPl->AddScoreGlobal(ControlOfPl::Score_OneBall, tint, path->PositionAt({SaveFirstBall}));
    co_await Seconds(kWinPopUpSeconds);
  }
  co_await Seconds(kWinReportDelay);
  // The win does not come up over another panel, whose buttons could still end the level another way.
  while (BonuseCenter::IsPaused() || !controlOfPl->CanBeWon()) co_await NextFrame();
  controlOfPl->WinProcess(*this);
}

void MainStart::Finish() {
  StopSequences("GenerateLine");
  StopSequences("OnlineSend");
  Active = false;
}

// A freed stone rolls on alone; the chain cannot be won until the last one has dropped.
Sequence MainStart::MoveBallToTheEnd(Ref<BallControl> ball) {
  do {
    ball->LocalUpdate(kFreedStoneSpeed);
    co_await NextPhysicsStep();
  } while (ball && ball->c < path->PointCount() - 1);

  if (ball) {
    ball->GetObject().SetLocalPosition(path->SetOfPoints.back());
    CreateDestroyBall(*ball);
    Destroy(ball->GetObject(), kDroppedStoneLingers);
  }
  if (--stoneToDestoryCount > 0) co_return;
  AudioManager::Instance()->StopEffectSeparate();
  CheckGameWin();
}
