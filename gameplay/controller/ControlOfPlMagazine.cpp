/*
 * Keeps two balls ready, MoveBall in the mouth and BackUpBall behind it, and picks their colours.
 * A reload slides the back-up forward and makes a new one; an exchange swaps the two. New balls
 * come from GenerateABall, which asks ChooseColor for normal balls only. That choice rests on
 * GetLeftColors, which rebuilds two parallel lists from the balls now on the chains, so a loaded
 * colour can be checked against them later.
 */
#include <algorithm>

#include "engine/animation/Tween.h"
#include "engine/core/Random.h"
#include "foundation/AudioManager.h"
#include "foundation/level/LevelDataManager.h"
#include "gameplay/ball/BallNames.h"
#include "gameplay/chain/MainStart.h"
#include "gameplay/controller/ControlOfPl.h"

namespace {

constexpr int kMouthOrder = 499;
constexpr int kBackUpOrder = 501;
constexpr float kSlideSeconds = 0.1f;
constexpr float kMagazineSpin = 0.1f;

void Slide(BallControl& ball, Object& pivot, float scale, int order) {
  // World placement is kept so the ball starts from where it is seen; the tween then brings it to
  // the pivot's centre.
  Object& object = ball.GetObject().SetParent(pivot, Object::Keep::WorldPlacement);
  tween::MoveLocal(object, {0, 0}, kSlideSeconds);
  tween::Scale(object, scale, kSlideSeconds);
  ball.ChangesortingOrder(order);
}

}  // namespace

// The first load, or the reload after a shot.
void ControlOfPl::CreateNewBall() {
  if (!BackUpBall) {
    LoadMouth(BallType::NomalBall);
    return LoadBackUp(BallType::NomalBall);
  }
  // The back-up slot must be empty before LoadBackUp runs, or that would destroy the ball just
  // moved to the mouth. The old MoveBall is overwritten without being destroyed, so the mouth has
  // to be empty by now.
  MoveBall = std::exchange(BackUpBall, nullptr);
  Slide(*MoveBall, *PivotForNewBalls, BallControl::kScale, kMouthOrder);
  // Destroyers still owed by the booster come first: with 3 left, the next three reloads bring one
  // each.
  const bool isDestroyer = leftDestroyBallCount > 0;
  if (isDestroyer) --leftDestroyBallCount;
  LoadBackUp(isDestroyer ? BallType::DestroyBall : BallType::NomalBall);
}

void ControlOfPl::ExchangeBall() {
  // Refused while the mouth is empty and for 0.1 seconds after the last swap. Both balls are
  // dereferenced below, which relies on a filled mouth having a back-up.
  if (!MoveBall || isExchanging) return;
  isExchanging = true;
  // Not left to the tweens: either ball may be replaced or fired before its tween ends.
  Invoke("EndExchange", kSlideSeconds, [this] { isExchanging = false; });
  std::swap(MoveBall, BackUpBall);
  Slide(*MoveBall, *PivotForNewBalls, BallControl::kScale, kMouthOrder);
  Slide(*BackUpBall, *PivotForBackUpBalls, backUpBallScale, kBackUpOrder);
  AudioManager::Instance()->PlayEffect("sound_move");
}

void ControlOfPl::LoadMouth(BallType ballType) {
  if (MoveBall) Destroy(MoveBall->GetObject());
  MoveBall = GenerateABall(*PivotForNewBalls, ballType);
  MoveBall->GetObject().SetLocalScale(BallControl::kScale);
  MoveBall->ChangesortingOrder(kMouthOrder);
}

void ControlOfPl::LoadBackUp(BallType ballType) {
  if (BackUpBall) Destroy(BackUpBall->GetObject());
  BackUpBall = GenerateABall(*PivotForBackUpBalls, ballType);
  BackUpBall->GetObject().SetLocalScale(backUpBallScale);
  BackUpBall->ChangesortingOrder(kBackUpOrder);
}

BallControl& ControlOfPl::GenerateABall(Object& pivot, BallType ballType) {
  const Ref<Prototype> prototype = ballType == BallType::FireBall       ? FireBall
                                   : ballType == BallType::DestroyBall  ? DestroyBall
                                   : ballType == BallType::DestroyColor ? DestroyColor
                                   : ballType == BallType::Corlorful    ? MultiBall
                                                                        : CurrentBall;
  Object& object = prototype->Copy().SetParent(pivot, Object::Keep::LocalPlacement).SetName(ball_names::kShot);
  object.SetLocalPosition({0, 0}).SetRotation(CurrentBall->GetObject().Rotation());
  auto& ball = object.Get<BallControl>();
  if (ballType == BallType::NomalBall) ChooseColor(ball);
  if (ballType == BallType::FireBall) AudioManager::Instance()->PlayEffect("bonus_fire_ball");
  // Raised after the colour is chosen, so the first ball reads entry 0 of the script. Special
  // balls and replacements use up an entry too.
  ++mouthBallIndex;
  return ball;
}

// One of the colours left on the chains, or of the first chain's palette when there are none.
void ControlOfPl::ChooseColor(BallControl& ball) {
  GetLeftColors();
  const std::vector<Color>& colors = listLeftColors.empty() ? SetOfLines.front()->SetOfColors : listLeftColors;
  int choice = Random::Range(0, static_cast<int>(colors.size()));

  const LevelDataManager& level = LevelDataManager::Instance();
  // Play times start at 1 in the first attempt, which gives row 0. Without a row for the attempt,
  // or past the end of the row, the random choice stands.
  const int attempt = level.GetLevelPlayTimes(level.CurrentLevel()) - 1;
  if (attempt >= 0 && attempt < std::ssize(level.fixMouthData) &&
      mouthBallIndex < std::ssize(level.fixMouthData[attempt])) {
    // A place in the list of colours left, not a colour index. With indices 1, 3 and 4 left, a
    // scripted 1 gives the colour with index 3. A negative or too large entry leaves the random
    // choice.
    const int scripted = level.fixMouthData[attempt][mouthBallIndex];
    if (scripted >= 0 && scripted < std::ssize(colors)) choice = scripted;
  }
  // In the palette the place is itself the colour index; in the list of colours left it has to be
  // looked up.
  ball.SetIndex(listLeftColors.empty() ? choice : listLeftIndexs[choice]);
  ball.matchColor = colors[choice];
}

void ControlOfPl::GetLeftColors() {
  // Leading stones go first, so the lists are built from the chains as they stand without them.
  for (const Ref<MainStart> chain : SetOfLines) chain->TryFreeStoneBalls();
  listLeftColors.clear();
  listLeftIndexs.clear();
  for (const Ref<MainStart> chain : SetOfLines) {
    for (const Ref<BallControl> ball : chain->Balls()) {
      if (ball->ballType != BallType::NomalBall || std::ranges::count(listLeftColors, ball->matchColor) > 0) continue;
      // The same place serves both lists, which keeps them parallel and in rising order. A ball
      // with index 3 meeting 1 and 4 goes in at place 1, giving 1, 3, 4.
      const auto place = std::ranges::upper_bound(listLeftIndexs, ball->Index()) - listLeftIndexs.begin();
      listLeftIndexs.insert(listLeftIndexs.begin() + place, ball->Index());
      listLeftColors.insert(listLeftColors.begin() + place, ball->matchColor);
    }
  }
}

void ControlOfPl::SearchAvCollors() {
  GetLeftColors();
  const auto isUseless = [this](Ref<BallControl> ball) {
    // Special balls carry no colour to check, so they stay. When no normal ball is on a chain the
    // list is empty, and loaded normal balls are replaced from the first chain's palette.
    return ball && ball->ballType == BallType::NomalBall && std::ranges::count(listLeftIndexs, ball->Index()) == 0;
  };
  if (isUseless(BackUpBall)) LoadBackUp(BallType::NomalBall);
  if (isUseless(MoveBall)) LoadMouth(BallType::NomalBall);
}

// The loaded balls turn slowly on the spot.
Sequence ControlOfPl::AnimationOfSprite() {
  while (true) {
    // Both slots are read again at each step, so a swapped or replaced ball is picked up and an
    // empty slot is skipped.
    for (const Ref<BallControl> ball : {MoveBall, BackUpBall}) {
      if (ball) ball->AnimationOfBall(kMagazineSpin);
    }
    co_await NextPhysicsStep();
  }
}
