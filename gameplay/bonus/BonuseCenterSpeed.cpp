/*
 * Sets the chains' BaseSpeed for panels, lessons and timed effects, and puts saveBaseSpeed back
 * afterwards. TakeUpRequests turns the request flags into one WorkWithSpeed sequence, which calls
 * ResetSpeed when its time is up.
 */
#include "foundation/AudioManager.h"
#include "gameplay/bonus/BonuseCenter.h"
#include "gameplay/chain/MainStart.h"
#include "gameplay/controller/ControlOfPl.h"

namespace {
constexpr float kEffectSeconds = 7;
constexpr float kSlowShare = 0.5f;
constexpr float kContinueSpeed = -0.35f;
}  // namespace

const std::vector<Ref<MainStart>>& BonuseCenter::Chains() const { return ControlOfPl::Instance()->SetOfLines; }

void BonuseCenter::PauseGame() {
  for (const Ref<MainStart> chain : Chains()) chain->BaseSpeed = 0;
  isPause = true;
}

void BonuseCenter::StopMove() {
  isStopMove = true;
  for (const Ref<MainStart> chain : Chains()) chain->BaseSpeed = 0;
}

void BonuseCenter::ResumeGame() {
  // Cleared first, because ResetSpeed does nothing while isStopMove is set.
  isStopMove = isPause = false;
  ResetSpeed();
  // A continue rolls back from the very first step.
  if (isEndMoveBack) TakeUpRequests();
}

float BonuseCenter::RestoredSpeed(const MainStart& chain) const { return SaveSpeed.value_or(chain.saveBaseSpeed); }

void BonuseCenter::TakeUpRequests() {
  if (!Slowly_move && !Stop_move && !Back_move) return;
  // Closing the last panel would end the continue's roll-back before it began.
  if (isEndMoveBack && isPause) return;
  // Left running, the earlier effect would reset the speeds in the middle of the new one.
  StopSequences("WorkWithSpeed");
  ResetSpeed();
  StartSequence("WorkWithSpeed", WorkWithSpeed());
}

Sequence BonuseCenter::WorkWithSpeed() {
  AudioManager::Instance()->PlayEffect("bonus_change_speed");
  for (const Ref<MainStart> chain : Chains()) {
    // When several requests come together the later line wins: stopping over slowing, and rolling
    // back over both.
    if (Slowly_move) chain->BaseSpeed = chain->saveBaseSpeed * kSlowShare;
    if (Stop_move) chain->BaseSpeed = 0;
  }
  if (Back_move) RollChainsBack();
  Slowly_move = Stop_move = Back_move = false;
  // Read after the changes, so that a recoil during the effect returns to the effect's speed and
  // not the normal one.
  SaveSpeed = Chains().front()->BaseSpeed;

  co_await Seconds(kEffectSeconds);
  ResetSpeed();
}

void BonuseCenter::RollChainsBack() {
  // The request is used up here and isContinueRollBack takes over, so IsContinuing stays true
  // until the speeds are reset.
  isContinueRollBack = std::exchange(*isEndMoveBack, false);
  for (const Ref<MainStart> chain : Chains()) {
    // In a continue only the first chain takes the fixed speed; the others roll back at their own.
    chain->BaseSpeed = isContinueRollBack && chain == Chains().front() ? kContinueSpeed : -chain->saveBaseSpeed;
    chain->SearchStopFromFront();
  }
}

void BonuseCenter::ResetSpeed() {
  if (isStopMove) return;
  for (const Ref<MainStart> chain : Chains()) {
    chain->BaseSpeed = chain->saveBaseSpeed;
    chain->SearchStopFromBack();
  }
  SaveSpeed.reset();
  isContinueRollBack = false;
}
