#pragma once

#include "gameplay/chain/MainStart.h"

// A shot on its way into a chain: it pushes a gap open, slides in, joins the row and starts the match search.
class Insertion {
 public:
  // Runs on the chain, so that it ends properly whatever becomes of the shot.
  static void Begin(BallControl& shot, BallControl& hit);

 private:
  // What differs between a chain that rolls forward and one that rolls back at the moment of contact.
  struct Manner {
    bool forward;
    float pushDivisor;
    float afterglow;  // seconds until the ball stops being a shot
  };
  static constexpr Manner MoveForwardGoInLine{true, 15.05f, 0.7f};
  static constexpr Manner MoveBackwardGoInLine{false, 15.0f, 1.0f};

  // Whether there is already room beside the ball that was hit.
  enum class Room { None, Ahead, Behind };

  Insertion(BallControl& shot, BallControl& hit);

  static Sequence Run(Insertion self);
  bool CanGoOn() const;
  float PushStep() const;
  void PushGapOpen();
  bool GoesBehindBall() const;
  PathPlace Target() const;
  void SlideToward(PathPlace target, float fraction);
  void Join();
  void Match();
  void Abandon();

  Ref<BallControl> shot;
  Ref<MainStart> mainStart;
  Manner manner;
  Vec2 from;
  int sortOrder;
  MainStart::FollowedGap collisionIndex;  // the ball that will stand in front of the shot
  Room insertPostion = Room::None;
  int moveStopIndex2 = -1;
};
