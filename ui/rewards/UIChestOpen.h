#pragma once

#include <array>

#include "engine/animation/Rig.h"
#include "engine/core/RunStatic.h"
#include "engine/ui/Text.h"
#include "ui/manager/UIBasePanel.h"
#include "ui/widgets/GameItems.h"

// Lands a chest, lets the player open it, deals its three rewards onto cards, and credits exactly those on the claim.
// The opener checks that the chest is due.
class UIChestOpen final : public UIBasePanel {
 public:
  static constexpr int kLevelChest = 0;
  static constexpr int kStarChest = 1;

  // The opener sets it just before.
  static inline RunStatic<int> chestType;

  void OnEnter() override;
  void OnButtonOpenTaped();
  void OnButtonClaimTaped();

  Ref<Rig> blueChestSA;    // the level chest
  Ref<Rig> purpleChestSA;  // the star chest
  Ref<Object> objButtonOpen;
  Ref<Object> objButtonClaim;
  std::array<Ref<Animator>, kChestSlots> animatorCards;
  std::array<Ref<Object>, kChestSlots> TransformGameItemParent;
  std::array<Ref<Text>, kChestSlots> textItemCounts;

 private:
  static bool IsStarChest() { return chestType != kLevelChest; }
  Rig& Chest() const { return IsStarChest() ? *purpleChestSA : *blueChestSA; }

  void FillCards();
  void ShowCard(int slot, bool shown);
  Sequence ChestShowUp();
  Sequence ChestOpen();

  std::array<Ref<GameItems>, kChestSlots> gameItems;
  ChestContents contents_{};
  // The open button can still be hit while it shrinks away.
  bool opened_ = false;
};
