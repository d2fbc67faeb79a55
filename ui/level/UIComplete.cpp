/*
 * Presents a won level: its caption, score, best score and stars, then a request for a rating or
 * an ad. Each earned star gets its own delayed sequence with a sound, a piggy bank coin and a
 * shake of the panel. The stars and score must be stored before the panel opens, since OnEnter
 * reads them from LevelDataManager. Leave closes the panel and hands the next action to the home
 * scene.
 */
#include "ui/level/UIComplete.h"

#include <algorithm>
#include <string>

#include "engine/animation/Tween.h"
#include "foundation/AudioManager.h"
#include "foundation/host/SystemPorting.h"
#include "foundation/level/LevelDataManager.h"
#include "foundation/player/ItemRateModel.h"
#include "ui/home/Navigation.h"
#include "ui/manager/UIManager.h"
#include "ui/piggy/PiggyBankContent.h"

namespace {

constexpr float kRateDelay = 1;

constexpr int kOpenLevelsWithoutClose = 3;
constexpr float kCloseButtonDelay = 1.5f;
constexpr float kCloseButtonScale = 0.8f;
constexpr float kCloseButtonSeconds = 0.5f;

constexpr float kShakeSeconds = 0.15f;
constexpr Vec2 kShakeStrength{30, 30};
constexpr int kShakeVibrato = 50;
constexpr float kShakeRandomness = 90;

void ShowRateUs() { UIManager::Instance().OpenPanel(UIPanelType::UIRateUs); }

}  // namespace

void UIComplete::OnEnter() {
  UIBasePanel::OnEnter();
  auto& levels = LevelDataManager::Instance();
  const int level = levels.CurrentLevel();
  // The level has reported its win already; the host counts on hearing it from the panel too.
  SystemPorting::WinLevel(level);
  textLevel->SetText(LevelCaption(level));
  ShowScores(level);
  ShowStars(std::clamp(levels.GetLevelStarCount(level), 0, kStars));

  // One or the other: a level that asks for a rating shows no ad here.
  if (ItemRateModel::Instance().ShouldRateUIPopUp(level)) {
    Invoke("ShowRateUs", kRateDelay, ShowRateUs);
  } else {
    SystemPorting::OpenBigAd();
  }

  objClose->SetActive(false);
  // With 3 or fewer open levels the close button stays hidden; from 4 on it appears after 1.5 s.
  if (levels.OpenLevelsCount() > kOpenLevelsWithoutClose) {
    Invoke("ShowCloseButton", kCloseButtonDelay, [this] { ShowCloseButton(); });
  }
}

void UIComplete::OnButtonShareTaped() {
  AudioManager::Instance()->PlayEffect("button_taped");
  SystemPorting::SendMesseageToAndroid(SystemPorting::ANDROID_MSG_SHARE);
}

void UIComplete::ShowScores(int level) {
  auto& levels = LevelDataManager::Instance();
  textScore->SetText(std::to_string(levels.CurrentScore()));
  // Stored before the best score is read back, so that the text takes this result into account.
  levels.SetLevelBestScores(level, levels.CurrentScore());
  // The best score's text is optional; the score is stored even without it.
  if (textScoreBest) textScoreBest->SetText(std::to_string(levels.GetLevelBestScores(level)));
}

void UIComplete::ShowStars(int count) {
  for (int i = 0; i < kStars; ++i) stars[i]->SetActive(i < count);
  // The piggy bank learns the number of coins before the first sequence can add one.
  piggyBankContent->ExpectCoins(count);
  // Counting from 1 gives even the first star a delay: stars 1, 2 and 3 come after one, two and
  // three times kSecondsAStar.
  for (int n = 1; n <= count; ++n) StartSequence(DelayPlayStarSound(n, static_cast<float>(n) * kSecondsAStar));
}

Sequence UIComplete::DelayPlayStarSound(int starSoundIdx, float delayTime) {
  co_await Seconds(delayTime);
  AudioManager::Instance()->PlayEffect("pass_star" + std::to_string(starSoundIdx));
  // Sounds are numbered from 1 but coins from 0, so star 3 plays "pass_star3" and adds coin 2.
  piggyBankContent->TryAddCoinsToPiggy(starSoundIdx - 1);
  tween::Shake(GetObject(), kShakeSeconds, kShakeStrength, kShakeVibrato, kShakeRandomness);
}

void UIComplete::ShowCloseButton() {
  // Starts at scale 0 so that the tween makes it grow; its full size is 0.8, not 1.
  objClose->SetActive(true).SetLocalScale(0);
  tween::Scale(*objClose, kCloseButtonScale, kCloseButtonSeconds);
}

void UIComplete::Leave(LevelNextAction nextAction) {
  AudioManager::Instance()->PlayEffect("button_taped");
  // The panel is closed at once, without waiting for a closing clip, since the scene is about to
  // change.
  OnCloseAnimationFinshied();
  LoadHomeScene(nextAction);
}
