/*
 * Runs the chest panel from landing to payout. OnEnter resets it, starts ChestShowUp and fills the
 * hidden cards; the open button starts ChestOpen, which deals the cards and brings up the claim
 * button. The chest type picks the rig, the rewards and the payout, so it must stay the same from
 * opening to claim. The rewards are read once into contents_, and the claim hands over those same
 * values.
 */
#include "ui/rewards/UIChestOpen.h"

#include <string>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/core/Templates.h"
#include "foundation/AudioManager.h"
#include "foundation/level/LevelDataManager.h"
#include "foundation/player/LevelChestModel.h"
#include "foundation/player/StarChestModel.h"
#include "ui/rewards/GemEndPos.h"

namespace {

constexpr float kBeforeLanding = 0.5f;
constexpr float kLandingSeconds = 1.267f;
constexpr float kChestScale = 0.8f;
constexpr float kButtonSeconds = 0.3f;

// How one card is dealt: the chest's animation, and the waits before and after the card appears.
struct Deal {
  std::string_view animation;
  float before;
  float after;
};
// The first card takes 0.5 + 0.6 = 1.1 s and the other two 0.767 s each, so the claim button
// appears about 2.6 s after the tap.
constexpr std::array<Deal, kChestSlots> kDeals{
    {{"oppen1", 0.5f, 0.6f}, {"oppen2", 0.3f, 0.467f}, {"oppen2", 0.3f, 0.467f}}};

// Worked out from the current level at each call, in the same way as in
// LevelChestItem::IsChestDue; level 40 gives chest 4 with ten levels to a chest. The level must
// not change between filling the cards and the claim, or another chest would be marked opened.
int LevelChestIndex() { return LevelDataManager::Instance().CurrentLevel() / LevelChestModel::kLevelsPerChest; }

Reward StarChestReward(int slot) {
  auto& model = StarChestModel::Instance();
  return {model.GetItemType(slot), model.GetItemCount(slot)};
}

Reward LevelChestReward(int slot) {
  const auto& model = LevelChestModel::Instance();
  return {model.GetItemType(LevelChestIndex(), slot), model.GetItemCount(LevelChestIndex(), slot)};
}

void PopUp(Object& button) {
  tween::Scale(button.SetLocalScale(0).SetActive(true), 1, kButtonSeconds).SetEase(Ease::OutBack);
}

}  // namespace

void UIChestOpen::OnEnter() {
  UIBasePanel::OnEnter();
  opened_ = false;
  // The chosen chest is active but scaled to nothing, so it stays unseen until ChestShowUp gives
  // it its size.
  blueChestSA->GetObject().SetLocalScale(0).SetActive(!IsStarChest());
  purpleChestSA->GetObject().SetLocalScale(0).SetActive(IsStarChest());
  StartSequence(ChestShowUp());
  FillCards();
}

void UIChestOpen::OnButtonOpenTaped() {
  // Reads the old value and sets the flag in one step, so only the first tap after OnEnter starts
  // the deal.
  if (std::exchange(opened_, true)) return;
  AudioManager::Instance()->PlayEffect("button_taped");
  StartSequence(ChestOpen());
}

void UIChestOpen::OnButtonClaimTaped() {
  // The chest type and contents_ are still read after this call, so closing must leave both alone.
  OnCloseButtonTaped();
  if (IsStarChest()) {
    // Marking the star chest opened is left to GemEndPos, at the end of the flight; a level chest
    // is credited and marked right here.
    GemEndPos::Instance()->PayOutStarChest(contents_);
  } else {
    for (const auto& [item, count] : contents_) GameItems::AddItem(item, count);
    LevelChestModel::Instance().SetOpened(LevelChestIndex());
  }
}

void UIChestOpen::FillCards() {
  for (int slot = 0; slot < kChestSlots; ++slot) {
    ShowCard(slot, false);
    // The views are made on the first opening and reused later; only their item and count are set
    // anew.
    if (!gameItems[slot]) gameItems[slot] = Instantiate("GameItems", *TransformGameItemParent[slot]).Get<GameItems>();
    contents_[slot] = IsStarChest() ? StarChestReward(slot) : LevelChestReward(slot);
    gameItems[slot]->SetItem(contents_[slot].item);
    textItemCounts[slot]->SetText("+" + std::to_string(contents_[slot].count));
  }
}

void UIChestOpen::ShowCard(int slot, bool shown) {
  animatorCards[slot]->SetEnabled(shown);
  animatorCards[slot]->GetObject().SetActive(shown);
}

Sequence UIChestOpen::ChestShowUp() {
  objButtonOpen->SetActive(false);
  objButtonClaim->SetActive(false);
  Chest().SetAnimation(0, "init", false);
  co_await Seconds(kBeforeLanding);

  Chest().GetObject().SetLocalScale(kChestScale);
  Chest().SetAnimation(0, "whereabouts", false);
  AudioManager::Instance()->PlayEffect("chest_land");
  co_await Seconds(kLandingSeconds);

  // Offered only after the landing, so that a tap cannot start the deal while the landing sequence
  // is still setting animations.
  PopUp(*objButtonOpen);
  Chest().SetAnimation(0, "standby", true);
}

Sequence UIChestOpen::ChestOpen() {
  // Runs alongside the deal: the button is gone after 0.3 s, before the first card shows at 0.5 s.
  tween::Scale(*objButtonOpen, 0, kButtonSeconds).OnComplete(*this, [this] { objButtonOpen->SetActive(false); });
  for (int slot = 0; slot < kChestSlots; ++slot) {
    Chest().SetAnimation(0, kDeals[slot].animation, false);
    co_await Seconds(kDeals[slot].before);
    ShowCard(slot, true);
    AudioManager::Instance()->PlayEffect("chest_open");
    co_await Seconds(kDeals[slot].after);
  }
  Chest().SetAnimation(0, "box", true);
  PopUp(*objButtonClaim);
}
