/*
 * Deals a chain's balls one at a time. Next draws a colour first, then lets the attempt's script
 * row, or failing that the level's rates, settle type and overlay, and last adds listed birds,
 * keys and locks to ordinary balls. genIndex is the common cursor into the script row and the
 * lists, so Next has to be called once for each ball made, in chain order.
 */
#include "gameplay/chain/BallDealer.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace {

// A run of one colour is drawn out while it is short, and tends to be broken off once it is long.
constexpr int kShortRun = 2;
constexpr int kKeepShortRunPercent = 70;
constexpr int kLongRun = 4;
constexpr int kBreakLongRunPercent = 50;

// A script's cell is an overlay's hundreds plus a ball: a colour index, one of these, or more for a drawn colour.
constexpr int kScriptedStone = 6;
constexpr int kScriptedBurn = 7;
constexpr int kScriptedIce = 1;
constexpr int kScriptedBird = 2;
constexpr int kScriptedWeb = 3;

constexpr int kListedBird = 1;
constexpr int kListedKey = 1;
constexpr int kListedLock = 2;

bool Chance(int percent) { return Random::Range(0, 100) < percent; }

}  // namespace

BallRecipe BallDealer::Next() {
  BallRecipe ball{.colorIndex = DrawColor()};
  const int keyOrLock = Listed(level_.keyLockData);

  // Attempts count from 1, so attempt 1 follows row 0; attempts beyond the last row fall back on
  // the rates.
  if (plays_ >= 1 && plays_ <= std::ssize(level_.fixLeveleData)) {
    FollowScript(level_.fixLeveleData[plays_ - 1], ball);
  } else {
    ball.type = DrawType();
    // A lock without its key could never be matched.
    if (keyOrLock == kListedKey || keyOrLock == kListedLock) ball.type = BallType::NomalBall;
    DrawOverlay(ball);
  }

  if (ball.type == BallType::NomalBall) {
    ball.listedBird = Listed(level_.birdData) == kListedBird;
    ball.key = keyOrLock == kListedKey;
    ball.lock = keyOrLock == kListedLock;
  }
  // Taken from the finished ball, since the script may have replaced the drawn colour; a stone or
  // burn ball gives -1, which starts a new run.
  lastIndex = ball.type == BallType::NomalBall ? ball.colorIndex : -1;
  lastBallType = ball.type;
  ++genIndex;
  return ball;
}

int BallDealer::DrawColor() {
  int color = Random::Range(0, colorCount_);
  if (lastIndex == -1) {
    sameColorCount = 1;
    return color;
  }
  if (plays_ < 1) return color;

  const int rate = level_.sameColorRate.at(std::min<std::size_t>(plays_, level_.sameColorRate.size()) - 1);
  if (rate >= 1 && Chance(rate)) color = lastIndex;

  if (color == lastIndex) {
    // Without the check on colorCount_ the redraw below would loop forever with a single colour.
    if (++sameColorCount >= kLongRun && Chance(kBreakLongRunPercent) && colorCount_ > 1) {
      while (color == lastIndex) color = Random::Range(0, colorCount_);
      sameColorCount = 1;
    }
  } else if (Chance(kKeepShortRunPercent) && sameColorCount <= kShortRun) {
    // A different colour was drawn, but a run of one or two is still carried on in about 70 of 100
    // cases.
    color = lastIndex;
    ++sameColorCount;
  } else {
    sameColorCount = 1;
  }
  return color;
}

void BallDealer::FollowScript(const std::vector<int>& row, BallRecipe& ball) const {
  if (genIndex >= std::ssize(row)) return;
  // A cell of 203 gives kind 3 and overlay 2: an extra bird on a ball of colour 3, if colorCount_
  // is above 3.
  const int kind = row[genIndex] % 100;
  if (kind >= 0 && kind < colorCount_) ball.colorIndex = kind;
  if (kind == kScriptedStone) ball.type = BallType::StoneBall;
  if (kind == kScriptedBurn) ball.type = BallType::BurnBall;

  const int overlay = row[genIndex] / 100;
  ball.iceLayers = overlay == kScriptedIce ? level_.iceLayers : 0;
  ball.scriptedBird = overlay == kScriptedBird;
  ball.web = overlay == kScriptedWeb;
}

BallType BallDealer::DrawType() const {
  if (level_.stoneRate >= 1) return Chance(level_.stoneRate) ? BallType::StoneBall : BallType::NomalBall;
  if (level_.burnRate >= 1 && Chance(level_.burnRate) && lastBallType != BallType::BurnBall) return BallType::BurnBall;
  return BallType::NomalBall;
}

void BallDealer::DrawOverlay(BallRecipe& ball) const {
  if (level_.iceRate >= 1) {
    if (Chance(level_.iceRate)) ball.iceLayers = level_.iceLayers;
  } else if (level_.webRate >= 1) {
    ball.web = Chance(level_.webRate);
  }
}

int BallDealer::Listed(const std::vector<int>& list) const { return genIndex < std::ssize(list) ? list[genIndex] : 0; }
