#pragma once

#include "engine/animation/Rig.h"
#include "engine/ui/Text.h"

// The home screen's level chest: names the level of the next chest, and offers the one that is due.
class LevelChestItem final : public Component {
 public:
  // The first multiple of ten above the current level.
  static int NextChestLevel();
  // Whether the current level is a multiple of ten whose chest has not been opened.
  static bool IsChestDue();
  // Opens the chest panel on the current level's chest.
  static void OpenChest();

  void RefreshContent();
  void OnButtonChestInfoTaped();
  void OnButtonChestOpenTaped();

  Ref<Text> textTargetLevel;
  Ref<Object> objOpen;
  Ref<Rig> saChest;

 private:
  void OnEnable() override { RefreshContent(); }
  void Start() override;
};
