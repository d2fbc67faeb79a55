/*
 * Draws the home screen's level chest from the current level and the record of opened chests. It
 * redraws on enable, at start, and when a chest is opened or the language changes. Opening only
 * selects the chest type and brings up the panel, which does the crediting.
 */
#include "ui/rewards/LevelChestItem.h"

#include "foundation/AudioManager.h"
#include "foundation/level/LevelDataManager.h"
#include "foundation/player/LevelChestModel.h"
#include "foundation/text/Language.h"
#include "ui/home/Navigation.h"
#include "ui/manager/UIManager.h"
#include "ui/rewards/UIChestOpen.h"

int LevelChestItem::NextChestLevel() {
  const int level = LevelDataManager::Instance().CurrentLevel();
  // Drops the remainder and adds one full step: with ten levels to a chest, 37 gives 37 - 7 + 10 =
  // 40, while 40 itself gives 50.
  return level - level % LevelChestModel::kLevelsPerChest + LevelChestModel::kLevelsPerChest;
}

bool LevelChestItem::IsChestDue() {
  const int level = LevelDataManager::Instance().CurrentLevel();
  return level % LevelChestModel::kLevelsPerChest == 0 &&
         !LevelChestModel::Instance().IsOpened(level / LevelChestModel::kLevelsPerChest);
}

void LevelChestItem::OpenChest() {
  // Must come before the panel opens, as its OnEnter reads the type.
  UIChestOpen::chestType = UIChestOpen::kLevelChest;
  UIManager::Instance().OpenPanel(UIPanelType::UIChestOpen);
}

void LevelChestItem::Start() {
  RefreshContent();
  Listen(LevelChestModel::Instance().actionChestOpened, [this] { RefreshContent(); });
  Listen(*Language::languageChangeAction, [this] { RefreshContent(); });  // its caption is written here
}

void LevelChestItem::RefreshContent() {
  textTargetLevel->SetText(LevelCaption(NextChestLevel()));

  const bool due = IsChestDue();
  objOpen->SetActive(due);
  // A time scale of 0 holds the standby animation still until a chest is due.
  saChest->timeScale = due ? 1 : 0;
  saChest->SetAnimation(0, "standby", true);
}

void LevelChestItem::OnButtonChestInfoTaped() {
  AudioManager::Instance()->PlayEffect("button_taped");
  UIManager::Instance().OpenPanel(UIPanelType::UILevelChestInfo);
}

void LevelChestItem::OnButtonChestOpenTaped() {
  AudioManager::Instance()->PlayEffect("button_taped");
  OpenChest();
}
