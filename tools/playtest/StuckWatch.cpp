/*
 * Tells when a level no longer gets anywhere: it runs too long undecided, or it is frozen with no
 * panel or lesson to account for that. The clocks grow by one frame per call, so IsStuck must be
 * called once a frame.
 */
#include "tools/playtest/StuckWatch.h"

#include "engine/core/Time.h"
#include "foundation/GameManager.h"
#include "gameplay/bonus/BonuseCenter.h"
#include "tools/playtest/Screens.h"

namespace playtest {
namespace {
constexpr double kLongestLevel = 15 * 60;
// A panel's first and last frames may show nothing.
constexpr double kLongestBlindFreeze = 2;

bool IsPanelInSight() {
  const Object& front = FrontObject();
  return !TopPanel().empty() && front.IsActiveInHierarchy() && front.Opacity() > 0;
}
}  // namespace

bool StuckWatch::IsStuck() {
  constexpr double kFrame = HeadlessRun::kFrameSeconds;
  const bool isFrozen =
      !GameManager::Instance()->canCoreGameRespond || BonuseCenter::IsPaused() || Time::Scale() == 0 || IsLessonShown();
  // Any other frame sets it back to 0, so only an unbroken freeze counts.
  frozenBlind_ = isFrozen && !IsLessonShown() && !IsPanelInSight() ? frozenBlind_ + kFrame : 0;

  if (Scene::Name() != "Level") {
    played_ = undecided_ = 0;
  } else if (!isFrozen) {
    played_ += kFrame;
    undecided_ += kFrame;
  } else if (const std::string top = TopPanel(); top == "UIAddMovesAndBoosters" || top == "UIFailed") {
    // Either panel settles this stretch, so a continue starts with a full allowance; played_ runs
    // on.
    undecided_ = 0;
  }
  return undecided_ > kLongestLevel || frozenBlind_ > kLongestBlindFreeze;
}

}  // namespace playtest
