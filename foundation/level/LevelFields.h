#pragma once

#include <array>
#include <vector>

#include "engine/math/Vec.h"

// What a level file says. Positions are world units; speeds are path points a physics step; rates are percentages. An
// empty list or script means that the level has none.
struct LevelFields {
  static constexpr int kMaxChains = 2;
  static constexpr int kStars = 3;
  // The coordinate of something that the level does not have.
  static constexpr float kNowhere = -100;

  template <typename T>
  using PerChain = std::array<T, kMaxChains>;
  // Row r is for attempt r + 1; all rows are equally long.
  using Script = std::vector<std::vector<int>>;

  bool operator==(const LevelFields&) const = default;

  int lineCount = 1;
  Vec3 PlayerPos{};
  Vec3 ChestPos{};
  PerChain<int> ballCounts{};
  PerChain<int> colorCounts{};
  PerChain<int> startBallCounts{};  // how many balls enter at the start speed
  PerChain<float> speeds{};
  PerChain<float> startSpeeds{};
  PerChain<Vec3> finishPos{};
  std::array<int, kStars> starScores{1000, 2000, 3500};
  std::vector<int> sameColorRate{0, 0, 0};  // by attempt; never empty, and the last serves all later attempts
  Vec3 StartPos{};
  int StartRotation = 0;
  Vec3 StartPos2{};
  int StartRotation2 = 0;
  Script fixLeveleData;  // the chain's balls
  Script fixMouthData;   // the shooter's balls
  float ballScale = 0;
  int iceRate = 0;
  int stoneRate = 0;
  int webRate = 0;
  int burnRate = 0;
  int iceLayers = 0;
  std::vector<int> birdData;  // by ball: 1 carries a bird
  int totalBirdCount = 0;
  std::vector<int> keyLockData;  // by ball: 1 is a key, 2 a lock
};
