#pragma once

#include <array>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "texts/TextId.h"
#include "ui/manager/UIPanelSingleton.h"

// Counts down to the next life, sells lives for gems and offers one for a video.
class UILives final : public UIPanelSingleton<UILives> {
 public:
  enum Offer { Refill, MaxAdd, Unlimited };
  // In gems, by offer.
  static constexpr std::array prices{99, 199, 299};

  // The host's answer. The life is granted whether or not the panel is open.
  static void VideoFinishedGetOneLife();

  void OnEnter() override;
  void RefreshContent() override;

  void OnButtonWatchTaped();
  void OnButtonBuyRefillTaped();
  void OnButtonBuyMaxAddTaped();
  void OnButtonBuyUnlimitedTaped();

  Ref<Text> textTimeLeft;
  Ref<Text> textRefillPrice;
  Ref<Text> textMaxAddPrice;
  Ref<Text> textUnlimitedPrice;
  Ref<Button> buttonWatch;
  Ref<Button> buttonRefill;
  Ref<Button> buttonMax;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void TimeOneSecondPassed() { RefreshContent(); }

  static bool Pay(Offer offer);
  void Confirm(TextId purchase);
};
