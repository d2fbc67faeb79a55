/*
 * Brings a level up in two steps and opens the shooting. Awake loads the level data and its
 * content, and goes back home if either fails. Start then counts the attempt, joins chains,
 * markers and paths, places and scales the scene, and starts the shooter's animations and the
 * chest timer. Later steps rely on earlier ones: the markers need the final number of chains, and
 * the scaling needs the final ball scale. AccessToThrow ends the preparation by loading the
 * magazine when the last chain has rolled in.
 */
#include "gameplay/controller/ControlOfPl.h"

#include <stdexcept>

#include "engine/animation/Rig.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Screen.h"
#include "foundation/GameManager.h"
#include "foundation/host/SystemPorting.h"
#include "foundation/level/ABTest.h"
#include "foundation/level/LevelDataManager.h"
#include "foundation/level/LevelFile.h"
#include "gameplay/bonus/Chest.h"
#include "gameplay/chain/MainStart.h"
#include "gameplay/controller/ShooterPlayer.h"
#include "gameplay/path/CurveCreator.h"
#include "gameplay/path/LevelContent.h"

namespace {

constexpr float kLargeTestBalls = 1.2f;

constexpr float kChestScale = 0.8f;
constexpr int kAttemptsWithChest = 2;
constexpr int kChestEarliest = 15;
constexpr int kChestSpread = 5;

constexpr float kPortraitCameraSize = 7;
constexpr float kWideScreen = 1.78f;

}  // namespace

void ControlOfPl::Awake() {
  MonoSingleton::Awake();
  GameManager::Create();
  // Now, before anything else of the scene is enabled: the bird counter and the score bar read the level.
  if (TryLoadLevel()) return;
  Scene::Root().SetActive(false);
  LevelScreens::Get().ReturnHome();
}

// Exceptions from parsing, from creating the content and from the path check all end in the same
// log line and a false result.
bool ControlOfPl::TryLoadLevel() {
  LevelDataManager& level = LevelDataManager::Instance();
  try {
    level.TryParseLevelData(level.CurrentLevel());
    content = Instantiate("LevelContent" + LevelDigits(level.CurrentLevel()), Scene::Root()).Get<LevelContent>();
    // The level data and the content are separate sources, so a level with two chains is checked
    // for points on the second path, at index 1.
    if (level.lineCount > 1 && content->curveCreators[1]->PointCount() == 0) {
      throw std::runtime_error("its content has no path for the second chain");
    }
    return true;
  } catch (const std::exception& error) {
    Log("cannot load level " + std::to_string(level.CurrentLevel()) + ": " + error.what());
    return false;
  }
}

void ControlOfPl::Start() {
  LevelDataManager& level = LevelDataManager::Instance();
  GameManager::Instance()->canCoreGameRespond = true;
  LevelScreens::Get().ResetContinueOffers();
  // Counted before anything reads it, so the scripted colours, the lessons and the chest see 1
  // during the first attempt.
  level.AddOneLevelPlayTimes(level.CurrentLevel());
  SystemPorting::EnterLevel(level.CurrentLevel());

  WireChains();
  PlaceMarkers();
  // Must come before the scaling below, because in level 1 it can change ballScale.
  ApplyScaleTest();
  for (const Ref<Object> object : transformBalls) object->SetLocalScale(object->LocalScale() * level.ballScale);
  Player->SetPosition(level.PlayerPos);
  if (EditCameraSize) SettingOfCameraSize();

  skeletonAnimationShooter->SetAnimation(0, "1_nomal", true);
  StartSequence("PlayerDoIdleAnimation", PlayerDoIdleAnimation());
  StartSequence(AnimationOfSprite());
  Listen(*ShooterPlayer::actionChangeBall, [this] { ExchangeBall(); });
  Listen(LevelScreens::Get().LessonDismissed(), [this] { GuideFinish(); });
  PrepareBonusChest();
}

void ControlOfPl::WireChains() {
  for (std::size_t i = 0; i < SetOfLines.size(); ++i) {
    BallControl& marker = *content->ballControls.at(i);
    // Chain and marker point at each other, and the marker is given the path that has the same
    // index.
    SetOfLines[i]->ballControlInLine = marker;
    marker.msScript = SetOfLines[i];
    marker.SetCcObject(content->curveCreators.at(i));
  }
  // Dropping the chain makes later loops over SetOfLines skip it. HasRolledIn compares with the
  // size of this list, so it then waits for one chain instead of two.
  if (LevelDataManager::Instance().lineCount == 1) {
    SetOfLines.back()->SetEnabled(false);
    SetOfLines.pop_back();
  }
}

void ControlOfPl::PlaceMarkers() {
  const LevelDataManager& level = LevelDataManager::Instance();
  for (std::size_t i = 0; i < finishPosTransform.size(); ++i) {
    // The marker of a dropped chain is hidden, which is why the chains are wired first.
    finishPosTransform[i]->SetPosition(level.finishPos[i]).SetActive(i < SetOfLines.size());
  }
  startPos->SetPosition(level.StartPos).SetRotation(static_cast<float>(level.StartRotation));
  startPos2->SetPosition(level.StartPos2).SetRotation(static_cast<float>(level.StartRotation2));
}

// Half of all players get larger balls in level 1; level 2 reports who came back.
void ControlOfPl::ApplyScaleTest() {
  LevelDataManager& level = LevelDataManager::Instance();
  // From level 3 on the ball scale stays as the level data set it.
  if (level.CurrentLevel() > 2) return;
  const bool isFirstGroup = ABTest::GetTestParam(ABTest::kLevel1Scale) == 1;
  if (level.CurrentLevel() == 1) {
    level.ballScale = isFirstGroup ? 1 : kLargeTestBalls;
  } else {
    SystemPorting::OnEvent(isFirstGroup ? "level1_scale_1_r" : "level1_scale_1_2_r");
  }
}

void ControlOfPl::SettingOfCameraSize() {
  // The ratio is rounded down first, so the size changes in steps. A portrait screen gives 0 and
  // size 7, 1920 by 1080 gives 1 and about 0.56 of the way to the default size, and a ratio of 2
  // or more gives the default.
  const float wholeRatio = std::floor(kScreenSize.x / kScreenSize.y);
  Camera::Instance()->orthographicSize =
      Lerp(kPortraitCameraSize, Camera::kDefaultSize, Clamp01(wholeRatio / kWideScreen));
}

void ControlOfPl::PrepareBonusChest() {
  chest = Instantiate("Chest", Scene::Root()).SetName("Chest").SetLocalScale(kChestScale).SetActive(false).Get<Chest>();
  const LevelDataManager& level = LevelDataManager::Instance();
  // The chest exists in any case but stays inactive; only the first two attempts at a level with a
  // chest position start the timer.
  if (level.GetLevelPlayTimes(level.CurrentLevel()) > kAttemptsWithChest || level.ChestPos.z == LevelFields::kNowhere)
    return;
  // The upper bound is exclusive, as ChooseColor's use of Range for an index shows, so the wait is
  // 15 to 19 seconds.
  const auto delay = static_cast<float>(kChestEarliest + Random::Range(0, kChestSpread));
  Invoke("ShowBonusChest", delay, [this] { ShowBonusChest(); });
}

void ControlOfPl::ShowBonusChest() {
  chest->GetObject().SetPosition(LevelDataManager::Instance().ChestPos).SetActive(true);
}

void ControlOfPl::AccessToThrow() {
  // With two chains the call that finds EndOfStartSpeed at 1 does nothing, and the one that finds
  // 2 goes on.
  if (!HasRolledIn()) return;
  CreateNewBall();
  isUserCanThrowBall = CanBeWon();
  if (isUserCanThrowBall) ShowLesson();
}
