#include "ui/piggy/PiggyBankContent.h"

#include <string>

#include "engine/animation/Tween.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "foundation/AudioManager.h"
#include "foundation/player/PiggyBankModel.h"
#include "foundation/text/MultiLanguage.h"
#include "ui/manager/UIManager.h"
#include "ui/piggy/UIPiggyBank.h"

namespace {

constexpr float kCoinScale = 1.2f;
constexpr float kFlightHeight = 200;
constexpr float kFlightSeconds = 0.6f;

constexpr int kBounceReach = 80;
constexpr float kBounceDrop = 100;
constexpr float kBounceHeight = 150;
constexpr float kBounceSeconds = 0.8f;
constexpr float kRestAfterBounceSeconds = 1;

bool IsSaving() { return PiggyBankModel::Instance().GetStatus() >= PiggyStatus::CanNotBuy; }

}  // namespace

void PiggyBankContent::ExpectCoins(int count) {
  for (int i = 0; i < kCoins; ++i) coins_[i] = i < count ? Coin::Expected : Coin::Settled;
}

void PiggyBankContent::TryAddCoinsToPiggy(int index) {
  if (index >= kCoins) return;
  if (!IsSaving()) {
    coins_[index] = Coin::Settled;
    return;
  }
  coins_[index] = Coin::Flying;
  Object& coin = Instantiate("RotateCoin", *transformGoldStarts[index]).SetLocalScale(kCoinScale);
  tween::JumpLocal(coin, transformGoldEnds[index]->LocalPosition(), kFlightHeight, 1, kFlightSeconds)
      .OnComplete(*this, [this, &coin, index] { OnCoinArrived(coin, index); });
}

void PiggyBankContent::OnButtonPiggyTaped() {
  AudioManager::Instance()->PlayEffect("button_taped");
  UIManager::Instance().OpenPanel(UIPanelType::UIPiggyBank);
}

void PiggyBankContent::Awake() {
  onChange_ = PiggyBankModel::Instance().changeAction.Subscribe([this] { RefreshContent(); });
}

void PiggyBankContent::Update() {
  if (Input::DeveloperKeyDown(Key::Digit1)) TryAddCoinsToPiggy(0);
}

void PiggyBankContent::OnDestroy() {
  onChange_.Release();
  // Settled in the order that staying would settle them. The stars come half a second apart and a coin lands 0.6 s
  // after setting off, so each star's flight is tried while the coin before it is still in the air, but after the
  // coins before that one have landed. That holds while the frame in which a coin sets off is shorter than a tenth
  // of a second: a flight counts that whole frame, so after a longer one the coin can land before the next star's
  // flight is tried.
  for (int i = 0; i <= kCoins; ++i) {
    if (i < kCoins && coins_[i] == Coin::Expected) coins_[i] = IsSaving() ? Coin::Flying : Coin::Settled;
    if (i > 0 && coins_[i - 1] == Coin::Flying) PiggyBankModel::Instance().AddGems(PiggyBankModel::starGems[i - 1]);
  }
}

void PiggyBankContent::RefreshContent() {
  const PiggyBankModel& piggy = PiggyBankModel::Instance();
  textCount->SetText(std::to_string(piggy.CurrentGems()));
  objPiggy->SetActive(IsSaving());
  objOther->SetActive(!IsSaving());
  if (!IsSaving()) return;
  textDescription->SetText(MultiLanguage::GetLanguageStringById(piggy.IsFull() ? TextId::Full : TextId::Total));
  sgPiggy->SetAnimation(0, piggy.IsFull() ? "animation" : "standy", true);
}

void PiggyBankContent::OnCoinArrived(Object& coin, int index) {
  coins_[index] = Coin::Settled;
  AudioManager::Instance()->PlayEffect("piggy_add_gems");
  if (PiggyBankModel::Instance().IsFull()) {
    BounceOff(coin);
  } else {
    Swallow(coin, index);
  }
}

void PiggyBankContent::BounceOff(Object& coin) {
  const Vec2 away(Random::Range(-kBounceReach, kBounceReach), -kBounceDrop);
  tween::JumpLocal(coin, coin.LocalPosition() + away, kBounceHeight, 1, kBounceSeconds);
  Destroy(coin, kBounceSeconds);
  sgPiggy->SetAnimation(0, "animation2", false);
  sgPiggy->AddAnimation(0, "standy", true, kRestAfterBounceSeconds);
}

void PiggyBankContent::Swallow(Object& coin, int index) {
  PiggyBankModel& piggy = PiggyBankModel::Instance();
  const PiggyStatus before = piggy.GetStatus();
  piggy.AddGems(PiggyBankModel::starGems[index]);
  sgPiggy->SetAnimation(0, "animation2", false);
  Destroy(coin);

  // An earlier coin may have opened the panel, which would go on showing too few gems.
  if (const auto panel = UIPiggyBank::Instance(); panel && panel->IsOpen()) panel->RefreshContent();
  if (piggy.CanBuy() && piggy.GetStatus() != before) {
    piggy.SetNewReaded();
    UIManager::Instance().OpenPanel(UIPanelType::UIPiggyBank);
  }
}
