#pragma once

#include <array>
#include <optional>

#include "engine/core/Object.h"
#include "engine/core/RunStatic.h"
#include "engine/ui/Text.h"
#include "ui/home/LevelNextAction.h"

// The home screen's controller, on its canvas. On arrival it flies the last level's stars into the star chest, then
// offers what is due or goes on into the next level. Its stars are instances of "StarToChest", an Image.
class Menu final : public Component {
 public:
  static constexpr int kStars = 3;

  // Set by whoever loads the scene.
  static inline RunStatic<LevelNextAction> nextAction;

  void OnButtonPlayTaped();
  void OnButtonMenuTaped();

  Ref<Text> textLevel;
  // Carries a SpriteRenderer, which is fitted to the camera.
  Ref<Object> objBackground;
  // The stars appear at the start, line up at the three stays (all children of this object) and fly to the end.
  Ref<Object> transformStarEndPos;
  Ref<Object> transformStartPos;
  std::array<Ref<Object>, kStars> transformstarStayPos;

 private:
  void Awake() override;
  void OnEnable() override { Arrive(); }
  void Start() override;
  void Update() override;
  void OnDestroy() override { CreditAllStars(); }

  void Arrive();
  void RefreshContent();
  void DoNextAction();
  void TryGotoLevelScene();

  // MenuStars.cpp
  static bool IsStarChestFull();
  void FlyStarsOf(int level);
  void FlyFreeStars();
  Sequence AddStarCoroutine(int count);
  Object& ShowStar(int index);
  Sequence FlyToChest(Ref<Object> star, int index);
  void OnStarArrived();
  void CreditStars(int most);
  void CreditAllStars();

  // The level whose stars are in the air, until the first of them is credited.
  std::optional<int> uncollectedLevel_;
  int soundIdx = 1;
};
