#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoSingleton.h"
#include "engine/core/Prototype.h"
#include "engine/draw/Sorting.h"
#include "foundation/player/BoosterType.h"
#include "gameplay/LevelScreens.h"
#include "gameplay/ball/BallControl.h"

class Animator;
class Chest;
class LevelContent;
class Text;
class ThrowBall;

// The level's controller. It sets the level up, lets the player aim and fire from a magazine of two balls, keeps the
// score, and is the one place where a level is won or lost.
class ControlOfPl final : public MonoSingleton<ControlOfPl> {
 public:
  static constexpr int Score_OneBall = 50;
  static constexpr int Score_MoreThree = 60;
  static constexpr int Score_Bonuse = 30;
  static constexpr int kChestScore = 500;
  static constexpr float backUpBallScale = 0.3f;

  enum class EndOfPath {
    No = 0,
    Reached = 1,  // waiting for the shot in flight
    Ending = -1,  // the continue is on offer, or the chains are rolling out
  };

  // Start-up (ControlOfPl.cpp)
  // A chain has rolled in. Shooting begins when the last one has.
  void AccessToThrow();
  bool HasRolledIn() const { return EndOfStartSpeed == static_cast<int>(SetOfLines.size()); }

  // The magazine (ControlOfPlMagazine.cpp, ControlOfPlBoosters.cpp)
  void ExchangeBall();
  // Replaces a loaded ball whose colour is on no chain any more.
  void SearchAvCollors();
  // Checks nothing and spends no stock.
  void UseBooster(BoosterType type);

  // The score (ControlOfPlScore.cpp)
  void AddScoreGlobal(int score, int index, Vec2 position);
  void AddCombo(int comboTimes);
  void AddBonusScore(Vec2 pos);

  // The end of the level (ControlOfPlEnding.cpp)
  // Not lost, not quit, and some chain is not yet cleared (nor the birds all home).
  bool IsInPlay() const;
  bool CanBeWon() const { return Player_off == EndOfPath::No && !isQuit; }
  void WinProcess(MainStart& GetScript);
  void BallReachedEnd(BallControl& ball, MainStart& chain);
  void ContinueGame();
  Sequence AjustAllLines(float delay);
  void DoLoseAnimation();
  // The player has left from the pause panel.
  void QuitLevel();

  // Bound by the scene.
  bool EditCameraSize = false;
  std::vector<Ref<MainStart>> SetOfLines;  // two; a level with one chain drops the second
  std::uint32_t ShotInputLayer = 0;
  std::array<Ref<Object>, 2> finishPosTransform;
  Ref<Object> startPos;
  Ref<Object> startPos2;
  std::vector<Ref<Object>> transformBalls;  // scaled by the level's ball scale
  Ref<Prototype> ExampleScore;              // every pop-up goes under its parent
  Ref<Text> UIViewScore;

  // Bound by the shooter's template. The five prototypes hang under Player, turned half a circle.
  Ref<Object> Player;
  Ref<Prototype> CurrentBall;
  Ref<Prototype> MultiBall;
  Ref<Prototype> DestroyBall;
  Ref<Prototype> FireBall;
  Ref<Prototype> DestroyColor;
  Ref<Object> PivotForNewBalls;
  Ref<Object> PivotForBackUpBalls;
  Ref<Animator> OfPlayer;
  std::string ThrowOfPlayer;  // the clip of OfPlayer for a shot
  Ref<Rig> skeletonAnimationShooter;

  Ref<BallControl> MoveBall;    // in the mouth
  Ref<BallControl> BackUpBall;  // next
  Ref<ThrowBall> LastBall;
  EndOfPath Player_off = EndOfPath::No;
  int EndOfStartSpeed = 0;
  bool isUserCanThrowBall = false;

 private:
  enum class Shot { Idle = 0, Reloading = 1, Aiming = 2 };

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

  bool TryLoadLevel();
  void WireChains();
  void PlaceMarkers();
  void ApplyScaleTest();
  void SettingOfCameraSize();
  void PrepareBonusChest();
  void ShowBonusChest();

  // Lessons (ControlOfPlLessons.cpp)
  void ShowLesson();
  void GuideFinish();
  void RaiseForLesson(Object& object);

  // Aiming and firing (ControlOfPlShooting.cpp)
  void ReadShotInput();
  bool MayAimAt(Vec2 screenPoint) const;
  void TurnToward(Vec2 point);
  void ThrowBallToPoint(Vec2 point);
  Sequence Will();
  void PlayLaunchAnimation();
  Sequence PlayerDoIdleAnimation();

  void CreateNewBall();
  BallControl& GenerateABall(Object& pivot, BallType ballType);
  void ChooseColor(BallControl& ball);
  void GetLeftColors();
  void LoadMouth(BallType ballType);
  void LoadBackUp(BallType ballType);
  Sequence AnimationOfSprite();
  void LoadSpecialBall(BallType ballType);
  void LoadDestroyers();

  void ShowScore();
  void HandOverToContinue();
  Sequence AwaitForLose();

  Ref<LevelContent> content;
  Ref<Chest> chest;
  std::vector<Color> listLeftColors;  // of the normal balls on the chains, by rising colour index
  std::vector<int> listLeftIndexs;
  GuideType guideType{};
  std::vector<std::pair<Ref<Canvas>, SortingLayer>> raised;  // for a lesson, with the layers they came from
  Shot ThrowFinish = Shot::Idle;
  int mouthBallIndex = 0;  // shooter balls made so far
  int leftDestroyBallCount = 0;
  bool isExchanging = false;
  bool isWin = false;
  bool isQuit = false;
};
