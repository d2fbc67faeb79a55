/*
 * Shows the star count against its maximum and offers the full chest. RefreshContent derives
 * everything from the model and GemEndPos; a change in stars passes through StarCountChanged
 * first, for the shake and the sparkles. The offer leads to UIChestOpen, whose claim starts the
 * gem flight.
 */
#include "ui/rewards/StarChestItem.h"

#include <string>

#include "engine/animation/Tween.h"
#include "engine/core/Templates.h"
#include "foundation/AudioManager.h"
#include "foundation/Stored.h"
#include "foundation/player/StarChestModel.h"
#include "ui/manager/UIManager.h"
#include "ui/rewards/GemEndPos.h"
#include "ui/rewards/UIChestOpen.h"

namespace {

constexpr std::string_view kHintFollowedKey = "guide_open_star_chest";

constexpr float kFillSeconds = 0.5f;
constexpr float kShakeSeconds = 0.5f;
constexpr Vec2 kShakeStrength{2, 2};
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90;
constexpr float kEffectLifetime = 1.5f;

}  // namespace

void StarChestItem::Start() {
  RefreshContent();
  auto& model = StarChestModel::Instance();
  Listen(model.actionChestChanged, [this] { RefreshContent(); });
  Listen(model.actionStarChanged, [this] { StarCountChanged(); });
  // The stars are still at the maximum when the flight starts, so without this redraw the open
  // button would stay on offer.
  Listen(*GemEndPos::flightStarted, [this] { RefreshContent(); });
}

void StarChestItem::RefreshContent() {
  const int stars = StarChestModel::Instance().GetStarCount();
  textCurrentMaxStars->SetText(std::to_string(stars) + "/" + std::to_string(StarChestModel::MAX_STARS));
  // The cast avoids integer division, which would give 0 for every count below the maximum.
  tween::Fill(*ImageProgress, static_cast<float>(stars) / StarChestModel::MAX_STARS, kFillSeconds);

  // A full count is not enough: until the gems have landed the chest is claimed but not yet marked
  // opened, and could be claimed twice.
  const bool offered = stars == StarChestModel::MAX_STARS && !GemEndPos::AreGemsFlying();
  objOpen->SetActive(offered);
  if (offered && !stored::Flag(kHintFollowedKey)) {
    onlyOneGuide->Show();
  } else {
    onlyOneGuide->Hide();
  }
  saChest->timeScale = offered ? 1 : 0;
  saChest->SetAnimation(0, "standby", true);
}

void StarChestItem::StarCountChanged() {
  Object& widget = GetObject();
  if (!positionBackUp) positionBackUp = widget.Position();
  // A star can arrive in the middle of a shake. Stopping it and going back to the resting place
  // keeps the widget from drifting a little with each star.
  tween::Stop(widget);
  tween::Shake(widget.SetPosition(*positionBackUp), kShakeSeconds, kShakeStrength, kShakeVibrato, kShakeRandomness);
  Destroy(Instantiate("ChestEffect", widget), kEffectLifetime);
  Destroy(Instantiate("StarEffect", *transformStar), kEffectLifetime);
  RefreshContent();
}

void StarChestItem::OnButtonChestInfoTaped() {
  AudioManager::Instance()->PlayEffect("button_taped");
  UIManager::Instance().OpenPanel(UIPanelType::UIStarChestInfo);
}

void StarChestItem::OnButtonChestOpenTaped() {
  // Once stored, this keeps the hint hidden at later refreshes, even over a full chest.
  stored::SetFlag(kHintFollowedKey);
  AudioManager::Instance()->PlayEffect("button_taped");
  UIChestOpen::chestType = UIChestOpen::kStarChest;
  UIManager::Instance().OpenPanel(UIPanelType::UIChestOpen);
}
