/*
 * Rolls one ball along its path and picks its picture. LocalUpdate asks the CurveCreator for the
 * new position, turns the ball toward a point ahead, advances the rolling frame and shows or hides
 * the object.
 */
#include "gameplay/ball/BallControl.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "gameplay/ball/BallNames.h"
#include "gameplay/ball/BallSprites.h"
#include "gameplay/bonus/BonuseCenter.h"
#include "gameplay/path/CurveCreator.h"
#include "gameplay/path/LevelContent.h"

namespace {
// A path begins off screen or under its entrance.
constexpr int kLastHiddenPoint = 4;
constexpr int kLastUnmatchablePoint = 9;
constexpr float kLookAheadSteps = 5;
}  // namespace

CurveCreator& BallControl::CcObject() {
  // Looked up once by lineIndex and then kept; at() throws when the level has no such path.
  if (!ccObject) ccObject = LevelContent::Instance()->curveCreators.at(lineIndex);
  return *ccObject;
}

void BallControl::SetPlace(PathPlace place) {
  c = place.c;
  t = place.t;
}

void BallControl::LocalUpdate(float speed) {
  if (speed == 0 || BonuseCenter::IsPaused()) return;
  const CurveCreator& path = CcObject();
  const Vec2 position = path.GetNewVector(*this, speed, t, c, false);
  // The absolute speed keeps this point ahead on the path when the chain rolls back, so the ball
  // does not turn round.
  const Vec2 ahead = path.PositionAt(Place(), kLookAheadSteps * std::abs(speed));
  if (ahead != CurveCreator::kOffPath) Face(ahead);
  // Whatever rolls on a path hangs under an object that stands at the world's origin.
  GetObject().SetLocalPosition(position);
  if (!IsNamed(ball_names::kShot)) AnimationOfBall(speed);
  GetObject().SetActive(c > kLastHiddenPoint);
}

void BallControl::Face(Vec2 point) {
  const Vec2 position = GetObject().LocalPosition();
  // A point on the ball itself gives no direction, so the old rotation stays.
  if (point != position) GetObject().SetLocalRotation(AngleOf(position - point));
}

void BallControl::AnimationOfBall(float speed) {
  moved += convertSpeed * speed;
  if (ballType != BallType::NomalBall && ballType != BallType::StoneBall && ballType != BallType::Corlorful) return;
  if (std::abs(moved) > 1) {
    // Only whole frames are used up: a moved of 2.3 steps two frames and keeps 0.3 for later.
    const float frames = std::trunc(moved);
    moved -= frames;
    const auto turn = static_cast<int>(std::fmod(frames, static_cast<float>(BallSprites::kFrames)));
    // The remainder keeps its sign in C++, so kFrames is added for rolling back: from frame 1, a
    // turn of -3 gives (1 - 3 + 36) % 36 = 34.
    spriteIndex = (spriteIndex + turn + BallSprites::kFrames) % BallSprites::kFrames;
  }
  ShowFrame(spriteIndex);
}

void BallControl::ShowFrame(int frame) {
  const int row = ballType == BallType::StoneBall   ? BallSprites::kStoneRow
                  : ballType == BallType::Corlorful ? BallSprites::kMulticolorRow
                                                    : index;
  // The table is flat: colour 2 at frame 5 is picture 2 * 36 + 5 = 77.
  sprite->sprite = BallSprites::Instance()->sprites.at(row * BallSprites::kFrames + frame);
}

void BallControl::SetIndex(int colorIndex) {
  index = colorIndex;
  if (ballType == BallType::NomalBall || ballType == BallType::StoneBall || ballType == BallType::Corlorful)
    ShowFrame(0);
}

bool BallControl::IsMatchable() const {
  return iceLayerCount < 1 && c > kLastUnmatchablePoint && ballType != BallType::StoneBall && !hasLock;
}

int BallControl::SortingOrder() const { return group->sorting.order; }

void BallControl::ChangesortingOrder(int order) { group->sorting.order = order; }
