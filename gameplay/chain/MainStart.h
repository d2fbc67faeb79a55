#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Prototype.h"
#include "gameplay/ball/BallControl.h"
#include "gameplay/chain/BallDealer.h"

class ControlOfPl;
class FinishPoint;

// One chain: the row of balls that rolls along one path toward its hole. Ball 0 is the front ball, nearest the hole.
// Speeds are path points a physics step. While the speed is positive the joined balls at the back are pushed and those
// beyond a gap stand; while it is negative the joined balls at the front roll back.
class MainStart final : public Component {
 public:
  // The index of the ball in front of a place between two balls (-1 ahead of the front ball). While anybody holds
  // it, the chain keeps it true as balls come and go.
  using FollowedGap = std::shared_ptr<int>;

  // The row (MainStart.cpp)
  const std::vector<Ref<BallControl>>& Balls() const { return GeneratedBalls; }
  int Count() const { return static_cast<int>(GeneratedBalls.size()); }
  BallControl& Ball(int ballIndex) const { return *GeneratedBalls.at(ballIndex); }
  // -1 for a ball that is not in this chain.
  int IndexOf(const BallControl& ball) const;
  void InsertBall(int ballIndex, BallControl& ball);
  // Takes a ball out of the list, if it is there, and leaves its object alone.
  void RemoveBall(const BallControl& ball);
  FollowedGap FollowGap(int ballInFront);
  ControlOfPl& Controller() const;
  CurveCreator& Path() const;
  PathPlace DiameterBehind(PathPlace place) const;
  PathPlace DiameterAhead(PathPlace place) const;
  // How far ball `front` is ahead of ball `back` along the path, in world units.
  float Gap(int front, int back) const;
  float GetTwoBallDistance(int des, int src) const { return std::abs(Gap(des, src)); }
  bool HaveSameColor(int one, int other) const { return Ball(one).matchColor == Ball(other).matchColor; }

  // Movement (MainStartMovement.cpp)
  // Pushing: the first ball from the back that is not pushed. Rolling back: the last ball that rolls. -1: all move.
  int MStopIndex() const { return mStopIndex; }
  void SearchStopFromBack() { mStopIndex = FindStopIndex(Count() - 2, 1, BaseSpeed, 0); }
  void SearchStopFromFront() { mStopIndex = FindStopIndex(0, 1, BaseSpeed, 0); }
  int FindStopIndex(int fromIndex, float Wdist, float newBaseSpeed, int additional_find) const;
  void OnlyMove(int fromIndex, float newBaseSpeed, int stopIndex, int additional_move);
  void NormalizeLine(int fromIndex);
  void GlobalNormalizeOfLine();

  // Matching (MainStartMatching.cpp, MainStartGapClosing.cpp)
  void FindOfColors(int ballIndex, int comboTimes);
  void CreateDestroyBall(BallControl& forball) const;
  // Rolls the balls in front of the hole behind ball `startIndex` back, and searches where the parts meet.
  void CloseHole(int startIndex, int comboTimes) { StartSequence(CollisionInline(startIndex, comboTimes)); }

  // Special balls (MainStartSpecialBalls.cpp)
  void TryFreeStoneBalls();
  void NotifyBurnAtIndex(int ballIndex);
  void TryStopFrontBalls();
  void NotifyKeyRemoved(const BallControl& ballControl);

  // The end (MainStartEnding.cpp)
  bool HasWin() const { return hasWin; }
  // Every ball has been made and is gone.
  bool IsUsedUp() const { return haveGenAllBall && GeneratedBalls.empty() && stoneToDestoryCount <= 0; }
  void Finish();

  // Bound by the scene.
  int index = 0;
  Ref<Prototype> BaseBall;
  Ref<Prototype> stoneBall;
  Ref<Prototype> burnBall;
  Ref<Prototype> DestroyBall;      // the removal effect
  std::vector<Color> SetOfColors;  // cut down to the level's number of colours at the start
  Ref<Object> PSStart;             // the route marker
  Ref<Object> LoseGlow;
  Ref<FinishPoint> finishPoint;
  Ref<BallControl> ballControlInLine;  // the insertion marker, from the level's content

  bool Active = true;
  int NumberOfBalls = 0;  // still to be made
  float BaseSpeed = 0;    // many write it; within a step the last one wins
  float saveBaseSpeed = 0;
  float StartSpeed = 0;
  float ballDiameter = 0;
  float curvePointInterval = 0;
  bool EndOfLine = false;            // a ball of some chain has reached its hole
  int throwBallCollitionIndex = -1;  // the ball in front of a shot that is sliding in

 private:
  // Two balls whose centres are nearer than this many diameters touch.
  static constexpr float kJoined = 1.05f;
  // In points. A smaller speed or push moves nothing.
  static constexpr float kSlowestMove = 0.01f;

  void Start() override;
  void Update() override;
  void ShiftGaps(int changedIndex, int change);

  // Generation (MainStartGeneration.cpp)
  Sequence DoStartPrepares();
  void TakeLevelValues();
  void MeasureBalls();
  Sequence StartAnimation();
  Sequence GenerateLine();
  void RunOpeningRoll();
  void HandOver();
  void CreateStartBall();
  void PlaceLeftoverBirds();

  Sequence OnlineSend();
  void Push();
  void RollBack();
  void TakeAlongBallsReached();
  void ShowDanger();
  void RemoveOverlap(int ballIndex, float distance);

  // A match: its balls in the order they joined, and the ball in front of them.
  struct Group {
    std::vector<Ref<BallControl>> balls;
    int front = -1;
  };
  Group GatherGroup(int ballIndex) const;
  void ExtendGroup(Group& group, int from, int direction) const;
  static bool IsTwoBallMatchable(const BallControl& one, const BallControl& theOther);
  void TryRemoveOneLayerIce(int source, int ballIndex);
  void RemoveGroup(Group group);
  bool TryChainReaction(int front, int comboTimes);

  Sequence CollisionInline(int startIndex, int comboTimes);
  Sequence RollBackToHole(int startIndex, int comboTimes);
  void MeetAtHole(int startIndex, int stopIdx, float save_speed, int comboTimes);
  Sequence Recoil();

  bool MarkBurnedBall(int ballIndex, int src);
  void MarkBurnedBalls(int ballIndex);
  bool FireReaches(int ballIndex, int src) const;

  void CheckGameWin();
  bool AreBirdsDone();
  Sequence AddWinScore();
  Sequence MoveBallToTheEnd(Ref<BallControl> ball);

  std::vector<Ref<BallControl>> GeneratedBalls;
  std::vector<std::weak_ptr<int>> followedGaps;
  Ref<ControlOfPl> controlOfPl;
  Ref<CurveCreator> path;
  std::optional<BallDealer> dealer;

  Vec2 ConvertTo{};        // one diameter, as x whole point spacings and y world units
  int StartBalls = 0;      // still to be made at the entry speed
  float c_distance = 0;    // how far the last ball has come since it was made
  int birdCount = 0;       // still to be placed
  bool reg_start = false;  // the opening roll has been handed over
  bool haveGenAllBall = false;

  int mStopIndex = -1;
  bool isTooCloseToStartSpeedUp = false;
  FollowedGap burnMoveBackStartIndex;  // the last burned hole
  int stoneToDestoryCount = 0;
  int SaveFirstBall = 0;  // the point where the win bonus starts
  bool hasWin = false;
};
