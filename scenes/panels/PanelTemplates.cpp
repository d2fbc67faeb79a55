/*
 * Ties kinds of panel to the functions that build them. Registration takes the reward templates
 * first, then walks the table and files each builder under the name that PanelName gives for its
 * type, so the table is the one place where a type and its builder meet.
 */
#include "scenes/panels/PanelTemplates.h"

#include "engine/core/Templates.h"
#include "scenes/panels/LevelPanelTemplates.h"
#include "scenes/panels/TipPanel.h"
#include "scenes/panels/rewards/RewardTemplates.h"
#include "scenes/panels/settings/SettingsTemplates.h"
#include "scenes/panels/shop/ShopTemplates.h"
#include "scenes/promo/PromoViews.h"
#include "ui/manager/UIPanelType.h"

namespace {

struct PanelTemplate {
  UIPanelType type;
  // A builder adds its panel under the given parent and returns the panel's root, which is why
  // differently built panels fit one table.
  Object& (*build)(Object& parent);
};

// A type without a row here gets no template from the loop below. Keep one row per type, since the
// type's name is the key.
constexpr PanelTemplate kPanelTemplates[] = {
    {UIPanelType::UITips, BuildTipPanel},
    {UIPanelType::UIStore, BuildStorePanel},
    {UIPanelType::UILives, BuildLivesPanel},
    {UIPanelType::UIPiggyBank, BuildPiggyPanel},
    {UIPanelType::UIBoosterBuy, BuildBoosterPanel},
    {UIPanelType::UIPurchaseSuccessful, BuildPurchasePanel},
    {UIPanelType::UISuccessful, BuildSuccessPanel},
    {UIPanelType::UIChestOpen, BuildChestPanel},
    {UIPanelType::UILevelChestInfo, BuildLevelChestInfoPanel},
    {UIPanelType::UIStarChestInfo, BuildStarChestInfoPanel},
    {UIPanelType::UIDailyLogin, BuildDailyPanel},
    {UIPanelType::UISetting, BuildSettingsPanel},
    {UIPanelType::UILanguage, BuildLanguagePanel},
    {UIPanelType::UIHelp, BuildHelpPanel},
    {UIPanelType::UIRateUs, BuildRatingPanel},
    {UIPanelType::UIAddMovesAndBoosters, BuildContinuePanel},
    {UIPanelType::UIWinMovesWheel, BuildWheelPanel},
    {UIPanelType::UIComplete, BuildCompletePanel},
    {UIPanelType::UIFailed, BuildFailedPanel},
    {UIPanelType::UIPaused, BuildPausePanel},
    {UIPanelType::UIBigAd, BuildBigAdPanel},
    {UIPanelType::UIMoreGames, BuildMoreGamesPanel},
};

}  // namespace

void RegisterPanelTemplates() {
  RegisterRewardTemplates();
  for (const auto& [type, build] : kPanelTemplates) RegisterTemplate(std::string(PanelName(type)), build);
}
