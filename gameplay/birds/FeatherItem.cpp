/*
 * Counts rescued birds as their feathers land. FlyFeatherFrom sends a feather to the icon, and its
 * arrival goes through SetCurrentCount, which updates the text and check mark and raises
 * actionFinish once the total is reached.
 */
#include "gameplay/birds/FeatherItem.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/ui/Text.h"
#include "foundation/level/LevelDataManager.h"

namespace {

constexpr float kFeatherDelay = 1;
constexpr float kFeatherFlightSeconds = 1;
constexpr float kFeatherScale = 1.5f;
constexpr float kFeatherPopSeconds = 0.1f;
constexpr float kFeatherLingers = 0.1f;

int Total() { return LevelDataManager::Instance().totalBirdCount; }

}  // namespace

void FeatherItem::OnEnable() {
  content->SetActive(Total() >= 1);
  if (Total() >= 1) SetCurrentCount(0);
}

void FeatherItem::SetCurrentCount(int count) {
  // Only a rise plays the icon; setting the count back does not.
  if (currentCount < count) transformFeather->Get<Animator>().SetEnabled(true);
  currentCount = count;
  textCount->SetText(std::to_string(count) + "/" + std::to_string(Total()));
  objCheck->SetActive(HasFinished());
  if (HasFinished()) actionFinish->Raise();
}

bool FeatherItem::HasFinished() const { return currentCount >= Total(); }

bool FeatherItem::HasAllSaved() const { return HasFinished() || (lastIsSaved && Total() == currentCount + 1); }

void FeatherItem::FlyFeatherFrom(Vec2 position) {
  ++flyingCount;
  // With a total of 3 and 2 feathers landed, this is the last one, and HasAllSaved holds before it
  // arrives.
  if (Total() == currentCount + 1) lastIsSaved = true;

  // Scale 0 hides the feather for the first second; then it pops up and sets off together.
  Object& feather = Instantiate("Feather", Scene::Root()).SetPosition(position).SetLocalScale(0);
  tween::Scale(feather, kFeatherScale, kFeatherPopSeconds).SetDelay(kFeatherDelay);
  tween::Move(feather, transformFeather->Position(), kFeatherFlightSeconds)
      .SetDelay(kFeatherDelay)
      .OnComplete(*this, [this, &feather] {
        // Lowered first, so that listeners to actionFinish no longer find this feather flying.
        --flyingCount;
        Destroy(feather, kFeatherLingers);
        SetCurrentCount(currentCount + 1);
      });
}
