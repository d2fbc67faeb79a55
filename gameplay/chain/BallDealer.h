#pragma once

#include "foundation/level/LevelFields.h"
#include "gameplay/ball/BallType.h"

// What a new chain ball is to be.
struct BallRecipe {
  BallType type = BallType::NomalBall;
  int colorIndex = 0;
  int iceLayers = 0;
  bool listedBird = false;    // one of the level's list of birds
  bool scriptedBird = false;  // an extra one, from the attempt's script
  bool web = false;
  bool key = false;
  bool lock = false;
};

// Decides a chain's balls one after another, from the attempt's script or from the level's rates.
class BallDealer {
 public:
  // `level` must outlive the dealer. `plays` counts this attempt.
  BallDealer(const LevelFields& level, int plays, int colorCount)
      : level_(level), plays_(plays), colorCount_(colorCount) {}

  BallRecipe Next();

 private:
  int DrawColor();
  void FollowScript(const std::vector<int>& row, BallRecipe& ball) const;
  BallType DrawType() const;
  void DrawOverlay(BallRecipe& ball) const;
  int Listed(const std::vector<int>& list) const;

  const LevelFields& level_;
  int plays_;
  int colorCount_;

  int genIndex = 0;
  int lastIndex = -1;  // the colour of the last ball; -1 when it had none
  BallType lastBallType = BallType::NomalBall;
  int sameColorCount = 0;
};
