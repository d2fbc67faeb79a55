/*
 * Turns a booster into either a ball in the magazine or a request to BonuseCenter. Ball boosters
 * replace what is loaded, and where they go depends on whether the mouth is filled. Speed boosters
 * set a flag and show a sign for a while.
 */
#include "engine/core/Scene.h"
#include "gameplay/bonus/BonuseCenter.h"
#include "gameplay/controller/ControlOfPl.h"

namespace {

constexpr int kDestroyerBalls = 5;
constexpr float kSlowSignSeconds = 6;
constexpr float kStopSignSeconds = 1;
constexpr float kBackSignSeconds = 2;

void RequestSpeedEffect(bool BonuseCenter::*request, std::string_view sign, float seconds) {
  *BonuseCenter::Instance().*request = true;
  // The sign has a lifetime of its own and does not end the effect.
  Destroy(Instantiate(sign, Scene::Root()), seconds);
}

}  // namespace

void ControlOfPl::UseBooster(BoosterType type) {
  switch (type) {
    case BoosterType::Boost0:
      return LoadSpecialBall(BallType::Corlorful);
    case BoosterType::Boost1:
      return RequestSpeedEffect(&BonuseCenter::Slowly_move, "UseSlow", kSlowSignSeconds);
    case BoosterType::Boost2:
      return RequestSpeedEffect(&BonuseCenter::Stop_move, "ParticleUseStop", kStopSignSeconds);
    case BoosterType::Boost3:
      return RequestSpeedEffect(&BonuseCenter::Back_move, "UseBackMove", kBackSignSeconds);
    case BoosterType::Boost4:
      return LoadDestroyers();
    case BoosterType::Boost5:
      return LoadSpecialBall(BallType::FireBall);
    case BoosterType::Boost6:
      return LoadSpecialBall(BallType::DestroyColor);
    case BoosterType::Count:
      break;
  }
}

// While the mouth is empty the ball takes the next one's place, and the reload brings it forward.
void ControlOfPl::LoadSpecialBall(BallType ballType) { MoveBall ? LoadMouth(ballType) : LoadBackUp(ballType); }

void ControlOfPl::LoadDestroyers() {
  // Five balls in total. With a filled mouth two are loaded now and 3 stay for CreateNewBall to
  // hand out; with an empty mouth one is loaded and 4 stay.
  leftDestroyBallCount = kDestroyerBalls;
  if (MoveBall) {
    LoadMouth(BallType::DestroyBall);
    --leftDestroyBallCount;
  }
  LoadBackUp(BallType::DestroyBall);
  --leftDestroyBallCount;
}
