/*
 * Decides whether the rate button shows, once at the start and again whenever the rating model
 * reports a change. A tap opens the rating panel.
 */
#include "ui/rating/RateItem.h"

#include "engine/core/Object.h"
#include "foundation/AudioManager.h"
#include "foundation/level/LevelDataManager.h"
#include "foundation/player/ItemRateModel.h"
#include "ui/manager/UIManager.h"

namespace {

constexpr int kEnoughAnswers = 2;

}  // namespace

void RateItem::Start() {
  RefreshContent();
  Listen(*ItemRateModel::actionChange, [this] { RefreshContent(); });
}

void RateItem::RefreshContent() {
  const auto& model = ItemRateModel::Instance();
  // Good and bad answers count separately: one of each keeps the button, two of either hide it.
  GetObject().SetActive(model.GetUserGoodTimes() < kEnoughAnswers && model.GetUserBadTimes() < kEnoughAnswers &&
                        LevelDataManager::Instance().OpenLevelsCount() >= ItemRateModel::popUplevels.front());
}

void RateItem::OnButtonRateTaped() {
  AudioManager::Instance()->PlayEffect("button_taped");
  UIManager::Instance().OpenPanel(UIPanelType::UIRateUs);
}
