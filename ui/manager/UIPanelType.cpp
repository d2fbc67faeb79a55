/*
 * Gives each listed panel kind the name under which the UIManager instantiates its template and
 * which it then sets on the new object.
 */
#include "ui/manager/UIPanelType.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace {

using enum UIPanelType;

// The names must match the templates exactly. A new kind needs a row here before it can be opened.
constexpr std::pair<UIPanelType, std::string_view> kPanelNames[] = {
    {UIStore, "UIStore"},
    {UIPurchaseSuccessful, "UIPurchaseSuccessful"},
    {UISetting, "UISetting"},
    {UILanguage, "UILanguage"},
    {UIRateUs, "UIRateUs"},
    {UIBigAd, "UIBigAd"},
    {UITips, "UITips"},
    {UIWinMovesWheel, "UIWinMovesWheel"},
    {UIMoreGames, "UIMoreGames"},
    {UISuccessful, "UISuccessful"},
    {UIDailyLogin, "UIDailyLogin"},
    {UIHelp, "UIHelp"},
    {UILives, "UILives"},
    {UILevelChestInfo, "UILevelChestInfo"},
    {UIChestOpen, "UIChestOpen"},
    {UIStarChestInfo, "UIStarChestInfo"},
    {UIAddMovesAndBoosters, "UIAddMovesAndBoosters"},
    {UIPiggyBank, "UIPiggyBank"},
    {UIComplete, "UIComplete"},
    {UIPaused, "UIPaused"},
    {UIBoosterBuy, "UIBoosterBuy"},
    {UIFailed, "UIFailed"},
};

}  // namespace

// Searches the rows in order, so UIPaused yields "UIPaused". The view points into a string literal
// and stays valid.
std::string_view PanelName(UIPanelType type) {
  for (const auto& [kind, name] : kPanelNames) {
    if (kind == type) return name;
  }
  throw std::out_of_range("panel kind " + std::to_string(static_cast<int>(type)) + " has no template");
}
