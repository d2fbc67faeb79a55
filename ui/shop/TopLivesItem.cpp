/*
 * Shows the player's lives with the time that matters to them, and opens the lives panel on a tap.
 * It polls LivesModel once a second, so a change can appear up to a second late.
 */
#include "ui/shop/TopLivesItem.h"

#include <string>

#include "foundation/AudioManager.h"
#include "foundation/player/LivesModel.h"
#include "foundation/text/MultiLanguage.h"
#include "foundation/text/Utility.h"
#include "ui/manager/UIManager.h"

void TopLivesItem::OnButtonLivesTaped() {
  AudioManager::Instance()->PlayEffect("button_taped");
  UIManager::Instance().OpenPanel(UIPanelType::UILives);
}

void TopLivesItem::Start() {
  RefreshContent();
  InvokeRepeating("RefreshContent", 1, 1, [this] { RefreshContent(); });
}

void TopLivesItem::RefreshContent() {
  const LivesModel& model = LivesModel::Instance();
  const int unlimited = model.GetUnlimitedLeftTime();
  objUnlimited->SetActive(unlimited > 0);
  textLivesCount->GetObject().SetActive(unlimited == 0);
  textLivesCount->SetText(std::to_string(model.CurrentLives()));

  // Unlimited time comes before a full stock; the time to the next life is asked for only when
  // neither holds.
  if (unlimited > 0) {
    textCountDown->SetText(Utility::GetWatchString(static_cast<float>(unlimited)));
  } else if (model.IsFull()) {
    textCountDown->SetText(MultiLanguage::GetLanguageStringById(TextId::Full));
  } else {
    textCountDown->SetText(Utility::GetTimeShortSting(static_cast<float>(model.SecondsToNextLife())));
  }
}
