/*
 * Brings a chain into play. DoStartPrepares reads the level and measures a ball, StartAnimation
 * runs the marker down the path, and GenerateLine then makes balls as the chain frees room, while
 * OnlineSend runs beside it. The first StartBalls come at the entry speed with throwing locked;
 * HandOver ends that phase and asks for throwing to be opened again. c_distance ties creation to
 * speed: it grows with the chain's forward movement and gives up one diameter for each ball made.
 */
#include <algorithm>

#include "engine/physics/Collider.h"
#include "foundation/AudioManager.h"
#include "foundation/level/LevelDataManager.h"
#include "gameplay/ball/BallNames.h"
#include "gameplay/bonus/BonuseCenter.h"
#include "gameplay/chain/MainStart.h"
#include "gameplay/controller/ControlOfPl.h"
#include "gameplay/effects/FinishPoint.h"
#include "gameplay/path/CurveCreator.h"

namespace {
constexpr float kStartDelay = 0.1f;
// The route marker takes about this many physics steps, and at least this many points in each.
constexpr int kMarkerSteps = 100;
constexpr int kSlowestMarker = 2;
constexpr int kMarkerStopsShort = 4;
constexpr float kMarkerRests = 1;
}  // namespace

Sequence MainStart::DoStartPrepares() {
  co_await Seconds(kStartDelay);
  TakeLevelValues();
  PSStart->SetActive(Active);
  if (Active) {
    path = BaseBall->GetObject().Get<BallControl>().CcObject();
    path->SendTo = this;
    MeasureBalls();
    controlOfPl->isUserCanThrowBall = false;
    AudioManager::Instance()->PlayEffect("start_of_game");
    StartSequence(StartAnimation());
  }
  finishPoint->SetProgress(1);
}

void MainStart::TakeLevelValues() {
  LevelDataManager& level = LevelDataManager::Instance();
  level.TryParseLevelData(level.CurrentLevel());
  if (index < level.lineCount) {
    NumberOfBalls = level.ballCounts.at(index);
    BaseSpeed = saveBaseSpeed = level.speeds.at(index);
    // An entry speed that moves nothing would never bring the opening balls in.
    StartSpeed = level.startSpeeds.at(index) > kSlowestMove ? level.startSpeeds.at(index) : BaseSpeed;
    // With no usable entry speed the count is zero, and generation goes straight to HandOver.
    StartBalls = StartSpeed > kSlowestMove ? std::min(level.startBallCounts.at(index), NumberOfBalls) : 0;
  }
  SetOfColors.resize(std::clamp<int>(level.colorCounts.at(index), 1, std::ssize(SetOfColors)));
  birdCount = level.totalBirdCount;
  // Made after the palette is cut, because the dealer's colour indices must stay inside
  // SetOfColors.
  dealer.emplace(level, level.GetLevelPlayTimes(level.CurrentLevel()), std::ssize(SetOfColors));
}

void MainStart::MeasureBalls() {
  const Object& ball = BaseBall->GetObject();
  curvePointInterval = path->interval;
  ballDiameter = 2 * ball.Get<SphereCollider>().radius * ball.LocalScale().x;
  // A diameter of 1.1 on a spacing of 0.25 gives 4 whole points and 0.1 left over. A ball smaller
  // than one spacing is rounded up to 1 point with nothing left over.
  const float spacings = std::max(1.0f, std::floor(ballDiameter / curvePointInterval));
  ConvertTo = {spacings, std::max(0.0f, ballDiameter - spacings * curvePointInterval)};
}

// The route marker runs the length of the path; then the chain comes out.
Sequence MainStart::StartAnimation() {
  const int points = path->PointCount();
  for (int point = 0; point < points - kMarkerStopsShort;) {
    // A path of 1000 points is run at 10 a step, one of 150 at 2 instead of 1. The cap lies beyond
    // the loop's stopping point, so the loop still ends.
    point = std::min(point + std::max(kSlowestMarker, points / kMarkerSteps), points - 2);
    PSStart->SetPosition(path->PositionAt({point}));
    co_await NextPhysicsStep();
  }
  PSStart->SetPosition(path->SetOfPoints.back());
  co_await Seconds(kMarkerRests);

  Destroy(*PSStart);
  // A full diameter counts as room, so the first ball is made without waiting for one to move
  // away.
  c_distance = ballDiameter;
  finishPoint->CloseMouth();
  StartSequence("GenerateLine", GenerateLine());
  StartSequence("OnlineSend", OnlineSend());
}

Sequence MainStart::GenerateLine() {
  while (NumberOfBalls >= 1) {
    if (!BonuseCenter::IsPaused()) {
      if (!reg_start) RunOpeningRoll();
      if (BaseSpeed > 0) {
        // Room is judged before this step's move is added, and only one diameter is taken off, so
        // the excess carries over: with diameter 1, 1.05 and a move of 0.1 leave 0.15. Dropping it
        // would make later balls come late.
        const bool hasRoom = c_distance >= ballDiameter;
        c_distance += BaseSpeed * curvePointInterval - (hasRoom ? ballDiameter : 0);
        if (hasRoom) CreateStartBall();
      }
    }
    if (NumberOfBalls >= 1) co_await NextPhysicsStep();
  }
  haveGenAllBall = true;
  PlaceLeftoverBirds();
  // When the opening takes in the whole chain, the loop ends before RunOpeningRoll sees StartBalls
  // at zero, so the hand-over happens here.
  if (!reg_start) HandOver();
}

void MainStart::RunOpeningRoll() {
  // An opening longer than the path ends with the loss, or it would undo the continue.
  if (StartBalls <= 0 || controlOfPl->Player_off != ControlOfPl::EndOfPath::No) return HandOver();
  if (BaseSpeed == StartSpeed) return;
  BaseSpeed = StartSpeed;
  if (index == 0) AudioManager::Instance()->PlayEffectSeparate("balls_move");
  controlOfPl->isUserCanThrowBall = false;
}

void MainStart::HandOver() {
  AudioManager::Instance()->StopEffectSeparate();
  if (!BonuseCenter::Instance()->IsContinuing()) BaseSpeed = saveBaseSpeed;
  reg_start = true;
  ++controlOfPl->EndOfStartSpeed;
  controlOfPl->AccessToThrow();
}

void MainStart::CreateStartBall() {
  if (StartBalls >= 1) --StartBalls;
  --NumberOfBalls;

  const BallRecipe recipe = dealer->Next();
  const bool isStone = recipe.type == BallType::StoneBall;
  const bool isBurn = recipe.type == BallType::BurnBall;
  auto& ball = (isStone  ? stoneBall
                : isBurn ? burnBall
                         : BaseBall)
                   ->Copy()
                   .SetName(ball_names::kInChain)
                   .Get<BallControl>();
  ball.msScript = this;
  ball.ChangesortingOrder(Count());
  ball.matchColor = isStone  ? BallControl::kStoneColor
                    : isBurn ? BallControl::kBurnColor
                             : SetOfColors[recipe.colorIndex];
  ball.SetIndex(isStone || isBurn ? 0 : recipe.colorIndex);

  // Only listed birds are charged to birdCount; a scripted one is extra and leaves the number
  // still to be placed unchanged.
  if (recipe.listedBird) --birdCount;
  if (recipe.listedBird || recipe.scriptedBird) ball.SetHasBird(true);
  if (recipe.key) ball.SetHasKey(true);
  if (recipe.lock) ball.SetHasLock(true);
  if (recipe.iceLayers > 0) ball.SetIceLayerCount(recipe.iceLayers);
  if (recipe.web) ball.SetHasWeb(true);

  if (Count() > 0) ball.SetPlace(DiameterBehind(GeneratedBalls.back()->Place()));
  // It appears with its first move.
  ball.GetObject().SetLocalPosition(path->PositionAt(ball.Place())).SetActive(false);
  InsertBall(Count(), ball);
}

// Birds whose ball turned out a stone or a burn ball, or lay beyond the chain's length, go to the last balls.
void MainStart::PlaceLeftoverBirds() {
  // Works from the back of the chain; birds that find no free ordinary ball stay in birdCount.
  for (int i = Count() - 1; i >= 0 && birdCount > 0; --i) {
    BallControl& ball = Ball(i);
    if (ball.ballType != BallType::NomalBall || ball.HasBird() || ball.HasKey()) continue;
    ball.SetHasBird(true);
    --birdCount;
  }
}
