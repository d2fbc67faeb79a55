/*
 * Keeps a booster's button in step with BoosterModel and acts on its taps. RefreshContent redraws
 * the button from the model; OnEnable starts what triggers it, a subscription and, outside a
 * level, a timer, and OnDisable ends both. A tap in play either opens the panel that sells
 * boosters or spends one through UseBooster.
 */
#include "ui/boosters/BoosterItem.h"

#include <string>

#include "foundation/AudioManager.h"
#include "foundation/host/SystemPorting.h"
#include "foundation/player/BoosterModel.h"
#include "gameplay/controller/ControlOfPl.h"
#include "ui/boosters/BoosterNames.h"
#include "ui/boosters/UIBoosterBuy.h"
#include "ui/manager/UIManager.h"

namespace {

// Holds for the whole range from Boost1 to Boost3, so a type placed between them in the enum would
// count too.
bool ChangesSpeed(BoosterType type) { return type >= BoosterType::Boost1 && type <= BoosterType::Boost3; }

}  // namespace

void BoosterItem::RefreshContent() {
  booterItemsImages->SetType(type);

  const BoosterModel& model = BoosterModel::Instance();
  const bool isUnlocked = model.IsUnLocked(type);
  const int stock = model.GetCount(type);
  buttonBooster->interactable = isUnlocked;
  objLocked->SetActive(!isUnlocked);
  haveBooster->SetActive(isUnlocked && stock > 0);
  noBoooster->SetActive(isUnlocked && stock <= 0);
  textHaveCount->SetText(std::to_string(stock));
  if (objHaveCheck) objHaveCheck->SetActive(!isInGameUse && model.IsChecked(type));
}

void BoosterItem::OnButtonBoosterTyped() {
  const auto level = ControlOfPl::Instance();
  if (!level || !level->IsInPlay()) return;
  AudioManager::Instance()->PlayEffect("button_taped");

  BoosterModel& model = BoosterModel::Instance();
  if (model.GetCount(type) <= 0) {
    // Set before the panel opens, since its OnEnter fills the texts and icons from it.
    UIBoosterBuy::boosterType = type;
    UIManager::Instance().OpenPanel(UIPanelType::UIBoosterBuy);
  } else if (level->HasRolledIn() || !ChangesSpeed(type)) {  // the opening roll would overwrite a change of speed
    UseBooster();
    model.ChangeCount(type, -1, false);
  }
  RefreshContent();
}

void BoosterItem::OnEnable() {
  BoosterModel& model = BoosterModel::Instance();
  if (isInGameUse) {
    // Cleared before OnBoosterChanged below, so that the overlay is drawn from the cleared mark.
    model.SetChecked(type, false);
  } else {
    // Redraws every second, so that a change shows even if no notice of it comes.
    InvokeRepeating("RefreshContent", 1, 1, [this] { RefreshContent(); });
  }
  OnBoosterChanged();
  onChange_ = model.OnChangeBoosterType.Subscribe([this] { OnBoosterChanged(); });
}

void BoosterItem::OnDisable() {
  CancelInvoke("RefreshContent");
  // The callback holds this item's address, so the subscription must not outlive the item.
  onChange_.Release();
}

void BoosterItem::OnBoosterChanged() {
  if (isInGameUse && objUIMask) objUIMask->SetActive(BoosterModel::Instance().IsChecked(type));
  RefreshContent();
}

void BoosterItem::UseBooster() const {
  SystemPorting::OnUse(BoosterReportName(type), 1);
  ControlOfPl::Instance()->UseBooster(type);
}
