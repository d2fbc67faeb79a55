/*
 * Runs the pause, continue, loss and leave flows of the level's canvas, plus a developer key that
 * wins at once. The flows share Flow, which sets onceClick, plays the clip, waits and calls the
 * given finish. The wait needs running time, so time is stopped only in a finish and restarted
 * before a flow begins.
 */
#include "ui/level/InGame.h"

#include "engine/animation/Animator.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "foundation/AudioManager.h"
#include "foundation/host/SystemPorting.h"
#include "foundation/level/LevelDataManager.h"
#include "ui/level/StarProgress.h"
#include "ui/manager/UIManager.h"

namespace {

constexpr float kPauseSeconds = 0.4f;
constexpr float kTransitionSeconds = 0.6f;
constexpr int kDeveloperScore = 20000;

void WinAtOnce() {
  auto& levels = LevelDataManager::Instance();
  const int level = levels.CurrentLevel();
  SystemPorting::WinLevel(level);
  levels.AddOneLevelWinTimes(level);
  levels.SetLevelStarCount(level, StarProgress::starCount);
  // Counts as a first pass only if the level was played at most once and this is its first win.
  // The win must already be added above, or the count would read 0 here.
  if (levels.GetLevelPlayTimes(level) <= 1 && levels.GetLevelWinTimes(level) == 1) levels.SetPassedFirst(level);
  levels.SetLevelStarCount(level, StarProgress::kStars);
  levels.SetCurrentScore(kDeveloperScore);
  AudioManager::Instance()->PlayEffect("win");
  // Opened last, because the complete panel reads the stored stars and the current score as it
  // enters.
  UIManager::Instance().OpenPanel(UIPanelType::UIComplete);
}

}  // namespace

void InGame::Update() {
  if (Input::DeveloperKeyDown(Key::P)) WinAtOnce();
}

void InGame::ClickToPause() {
  // While time stands the wait would never end, and the guard would shut out the tap that restarts it.
  if (onceClick != 0 || Time::Scale() == 0) return;
  StartSequence(Flow("UI_toPause", kPauseSeconds, [this] {
    Time::SetScale(0);
    onceClick = 0;
  }));
}

void InGame::ClickToContinue() {
  if (onceClick != 0) return;
  // Must precede the flow: at scale 0 its wait would not end and the guard would stay set.
  Time::SetScale(1);
  StartSequence(Flow("UI_toContinue", kPauseSeconds, [this] { onceClick = 0; }));
}

void InGame::ToLose(int Progress) {
  TextOfProgress->SetText("Progress: " + std::to_string(Progress) + "%");
  StartSequence(Flow("UI_toLose", kTransitionSeconds, [this] { onceClick = 0; }));
}

void InGame::Leave(std::string_view clip, const std::string& scene) {
  if (onceClick != 0) return;
  Time::SetScale(1);
  // The scene name is captured by value, as the finish runs after this call has returned. It
  // leaves the guard set, so later taps are dropped while the scene changes.
  StartSequence(Flow(clip, kTransitionSeconds, [this, scene] {
    UIManager::Instance().CleanUp();
    // Only a replay of this level resets the score here; going to the menu or the next level
    // leaves it as it is.
    if (scene == NameOfScene) LevelDataManager::Instance().SetCurrentScore(0);
    Scene::Load(scene);
  }));
}

Sequence InGame::Flow(std::string_view clip, float seconds, std::function<void()> finish) {
  onceClick = 1;
  AudioManager::Instance()->PlayEffect("button_taped");
  GetObject().Get<Animator>().Play(clip);
  co_await Seconds(seconds);
  finish();
}
