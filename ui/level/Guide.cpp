/*
 * Places a lesson's overlay and takes it down again. Show halts the chains; Hide triggers the
 * closing animation, and DisableGuide follows 0.2 s later to set the chains moving and announce
 * the end.
 */
#include "ui/level/Guide.h"

#include "gameplay/bonus/BonuseCenter.h"

namespace {

constexpr Vec2 kButtonAboveWorldArrow{0, 0.3f};
constexpr Vec2 kButtonAboveLocalArrow{0, 50};
constexpr float kHideSeconds = 0.2f;

}  // namespace

void Guide::Show(const Lesson& lesson) {
  // A position in the world and one local to the parent differ in scale, hence the separate
  // offsets of 0.3 and 50.
  if (lesson.isPosition) {
    transformArrow->SetPosition(lesson.arrowPos);
    transformButtonHide->SetPosition(lesson.arrowPos + kButtonAboveWorldArrow);
  } else {
    transformArrow->SetLocalPosition(lesson.arrowPos);
    transformButtonHide->SetLocalPosition(lesson.arrowPos + kButtonAboveLocalArrow);
  }
  transformCharacter->SetLocalPosition(lesson.characterPos);
  transformBubble->SetLocalPosition(lesson.bubblePos);
  textContent->SetText(lesson.contentString);
  dismissed_ = false;
  animator->GetObject().SetActive(true);
  if (const auto bonuses = BonuseCenter::Instance()) bonuses->StopMove();
}

void Guide::Hide() {
  // Show clears the flag, so further taps during the closing animation cannot raise the event
  // twice.
  if (std::exchange(dismissed_, true)) return;
  animator->SetTrigger("Hide");
  Invoke("DisableGuide", kHideSeconds, [this] { DisableGuide(); });
}

void Guide::DisableGuide() {
  if (const auto bonuses = BonuseCenter::Instance()) bonuses->ResumeGame();
  // Switched off before the event, so a listener that shows another lesson at once keeps its
  // overlay.
  animator->GetObject().SetActive(false);
  actionGuideFinish->Raise();
}
