/*
 * Turns each score change into the number, the bar's fill and the lit stars. RefreshContent is the
 * single entry: it runs at the start, on every score change and after a star has lit up. While
 * isAnimation is set it leaves the stars and starCount alone, and the run from OnStarShowFinished
 * catches up.
 */
#include "ui/level/StarProgress.h"

#include <algorithm>
#include <string>

#include "engine/animation/Tween.h"
#include "foundation/AudioManager.h"
#include "foundation/level/LevelDataManager.h"

namespace {

constexpr float kMarkerY = 1.8f;
constexpr float kFillSeconds = 0.3f;
constexpr float kLightUpSeconds = 0.33f;
constexpr float kBurstDelay = 0.9f;
constexpr float kBurstSeconds = 1;

int Threshold(int index) {
  auto& levels = LevelDataManager::Instance();
  return levels.GetLevelTargetScore(levels.CurrentLevel(), index);
}

float ShareOfBar(int score) {
  // The last threshold is a full bar: with 10000 there, a score of 2500 gives 0.25. The floor of 1
  // prevents a division by zero.
  return static_cast<float>(score) / static_cast<float>(std::max(1, Threshold(StarProgress::kStars - 1)));
}

}  // namespace

void StarProgress::Start() {
  RefreshContent();
  Listen(*LevelDataManager::scoreChangeAction, [this] { RefreshContent(); });
}

void StarProgress::Reset() {
  for (int i = 0; i < kStars; ++i) {
    objStarLight[i]->SetActive(false);
    starAni[i]->GetObject().SetActive(false);
    transformStars[i]->SetLocalScale(0);
  }
  // A fill still running would raise the bar again after it is emptied.
  tween::Stop(progress->GetObject());
  progress->fillAmount = 0;
}

void StarProgress::RefreshContent() {
  const int score = LevelDataManager::Instance().CurrentScore();
  textScore->SetText(std::to_string(score));
  if (!isAnimation) RefreshStars(score);

  tween::Stop(progress->GetObject());
  if (score != 0) {
    // Scores beyond the last threshold hold the bar at full.
    tween::Fill(*progress, std::min(1.0f, ShareOfBar(score)), kFillSeconds);
  } else {
    progress->fillAmount = 0;
  }
}

void StarProgress::RefreshStars(int score) {
  starCount = 0;
  for (int i = 0; i < kStars; ++i) {
    const int threshold = Threshold(i);
    // Positions count from the bar's centre. A threshold at a quarter of a bar 400 wide lands at
    // (0.25 - 0.5) * 400 = -100.
    if (i < kStars - 1)
      starsPos[i]->SetLocalPosition({(ShareOfBar(threshold) - 0.5f) * rootTransform->size.x, kMarkerY});
    // A score equal to the threshold does not earn the star; it takes one point more.
    if (score > threshold) starCount = i + 1;
  }
  for (int i = 0; i < starCount; ++i) {
    // The light doubles as the record of what has been played, so a lit star does not repeat its
    // show at the next score change.
    if (!objStarLight[i]->IsActive()) LightStar(i);
  }
}

void StarProgress::LightStar(int index) {
  starAni[index]->GetObject().SetActive(true);
  starAni[index]->SetTrigger("topStar");
  objStarLight[index]->SetActive(true);
  StartSequence(PlayParticleStarLight(index));
  AudioManager::Instance()->PlayEffect("star_xp");
  Invoke("OnStarShowFinished", kLightUpSeconds, [this] { OnStarShowFinished(); });
  isAnimation = true;
}

void StarProgress::OnStarShowFinished() {
  isAnimation = false;
  RefreshContent();
}

Sequence StarProgress::PlayParticleStarLight(int index) {
  co_await Seconds(kBurstDelay);
  // The copy hangs under the star's marker, so a zero local position puts the burst right on it.
  Object& burst = objStarParticle->Copy().SetParent(*starsPos[index], Object::Keep::LocalPlacement);
  Destroy(burst.SetLocalPosition({}).SetLocalScale(1), kBurstSeconds);
}
