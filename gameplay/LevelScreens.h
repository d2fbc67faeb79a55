#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/RunStatic.h"
#include "engine/math/Vec.h"

enum class GuideType {
  Level1Match3,
  Level2ExchangeBall,
  Level3DiscardBall,
  Level4IceBall,
  Level10StoneBall,
  Level15WebBall,
  Level26KeyLock,
  Level31Burn,
};

// What the lesson overlay is to show. Places are canvas points, but the arrow's is a world point when `isPosition`.
struct Lesson {
  GuideType guideType{};
  bool isPosition = false;
  Vec2 arrowPos{};
  Vec2 characterPos{};
  Vec2 bubblePos{};
  std::string contentString;
};

// All that a level needs of the screens above it.
class LevelScreens {
 public:
  // Throws when none has been connected in this run.
  static LevelScreens& Get();
  static void Connect(std::unique_ptr<LevelScreens> screens) { connected_ = std::move(screens); }

  virtual ~LevelScreens() = default;

  // A new level: continuing costs the least again, and a video may be watched for it.
  virtual void ResetContinueOffers() = 0;
  virtual void ShowLesson(const Lesson& lesson) = 0;
  virtual Event& LessonDismissed() = 0;
  // The stars that the score has reached.
  virtual int StarCount() = 0;

  virtual void BlockLevelButtons() = 0;
  virtual void OfferContinue() = 0;
  virtual void ShowLevelComplete() = 0;
  virtual void ShowLevelFailed() = 0;
  // The level cannot be loaded: go to the home screen and stay there.
  virtual void ReturnHome() = 0;

 private:
  static inline RunStatic<std::unique_ptr<LevelScreens>> connected_;
};
