/*
 * Draws the more-games entries from AdManager's list and keeps at most one button pulsing.
 * OpenEntry stores the tap and recounts but draws nothing, so a refresh must follow it. Index i
 * means the same entry among the marks, icons and buttons.
 */
#include "crosspromo/views/MoreGamesGrid.h"

#include <string>

#include "crosspromo/AdManager.h"
#include "engine/animation/Tween.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ports/SystemPort.h"
#include "engine/services/Prefs.h"

namespace {

constexpr float kPulseSeconds = 0.5f;

}  // namespace

void MoreGamesGrid::OpenGrid() {
  // Zero stands while the list is not loaded, which keeps the badge hidden.
  AdManager::moreGameCount = 0;
  if (AdManager::isMoreGamesLoaded) AdManager::UpdateMoreCount();
  RefreshGrid();
}

void MoreGamesGrid::RefreshGrid() {
  // An entry that the list does not have is not shown at all.
  const auto has = [](std::size_t i) { return !AdManager::GetMoreMarketUrl(static_cast<int>(i)).empty(); };
  for (std::size_t i = 0; i < mark.size(); ++i)
    mark[i]->SetActive(has(i) && !AdManager::IsMoreTaped(static_cast<int>(i)));
  for (std::size_t i = 0; i < iconImage.size(); ++i) {
    iconImage[i]->sprite = AdManager::GetMoreMarketSprite(static_cast<int>(i));
    iconImage[i]->GetObject().SetActive(has(i));
  }
  for (std::size_t i = 0; i < downloadButton.size(); ++i) downloadButton[i]->SetActive(has(i));
  count->SetText(std::to_string(*AdManager::moreGameCount));
  count->GetObject().Parent()->SetActive(AdManager::moreGameCount > 0);

  // All pulses stop and the scales go back first, because the entry that pulsed may just have been
  // tapped. Each mark needs a button at the same index.
  for (std::size_t i = 0; i < mark.size(); ++i) {
    tween::Stop(*downloadButton[i]);
    downloadButton[i]->SetLocalScale(i == 0 ? look_.restFirst : look_.restOthers);
  }
  for (std::size_t i = 0; i < mark.size(); ++i) {
    // The first active mark wins: with entry 0 tapped and entries 1 and 2 new, only button 1
    // pulses.
    if (!mark[i]->IsActive()) continue;
    tween::Scale(*downloadButton[i], i == 0 ? look_.pulseFirst : look_.pulseOthers, kPulseSeconds)
        .SetLoops(Tween::kForever, Tween::Loop::Yoyo);
    return;
  }
}

void MoreGamesGrid::OpenEntry(int index) {
  const std::string url = AdManager::GetMoreMarketUrl(index);
  if (url.empty()) return;
  CurrentPorts().system.OpenAddress(url);
  // The mark goes in before the recount, which would otherwise run on the old state.
  Prefs::SetInt(url, 1);
  AdManager::UpdateMoreCount();
}
