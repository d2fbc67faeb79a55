#pragma once

#include <array>
#include <optional>

#include "engine/core/MonoSingleton.h"
#include "engine/core/Prototype.h"
#include "engine/draw/Sprite.h"
#include "foundation/player/BoosterType.h"

class BallControl;
class MainStart;
class SpriteRenderer;

// Beside the level's controller: sends bonus icons riding on the chains, runs the timed speed effects, and holds the
// chains still for panels and lessons.
class BonuseCenter final : public MonoSingleton<BonuseCenter> {
 public:
  // Set just before a continue: the next roll-back is the continue's.
  static inline RunStatic<bool> isEndMoveBack;

  // A panel is open over a level: no ball moves.
  static bool IsPaused() { return Instance() && Instance()->isPause; }

  void PauseGame();
  // For a lesson: the chains stand until ResumeGame, whatever else happens.
  void StopMove();
  // Also ends a running speed effect.
  void ResumeGame();

  // The speed that a chain goes back to after a recoil.
  float RestoredSpeed(const MainStart& chain) const;
  // From a continue until its roll-back ends, no ball at a hole loses the level again.
  bool IsContinuing() const { return isEndMoveBack || isContinueRollBack; }

  // Requests, taken up by the next frame.
  bool Slowly_move = false;
  bool Stop_move = false;
  bool Back_move = false;

  // Bound by the scene.
  bool InStart = true;
  int Frequency = 10;  // 0 to 10: how often an icon comes
  bool stopCreate = false;
  std::array<Sprite, kBoosterCount> SpritesOfBonuse;
  Ref<Prototype> BonusePack;         // the label, a BonuceView
  Ref<SpriteRenderer> ObjectBonuse;  // the icon, hidden and clear at first

 private:
  void Start() override;
  void Update() override;

  // The bonus cycle (BonuseCenter.cpp)
  Sequence AwaitForBonuse();
  void TryPlaceIcon(const MainStart& chain);
  void UpdateIcon();
  void Collect();

  // Speed effects (BonuseCenterSpeed.cpp)
  const std::vector<Ref<MainStart>>& Chains() const;
  void TakeUpRequests();
  Sequence WorkWithSpeed();
  void RollChainsBack();
  void ResetSpeed();

  Ref<BallControl> CurrentBall;  // carries the icon
  bool ActiveBonuse = false;
  BoosterType RandomBonuse{};

  std::optional<float> SaveSpeed;  // the first chain's speed under the running effect
  bool isContinueRollBack = false;
  bool isStopMove = false;
  bool isPause = false;
};
