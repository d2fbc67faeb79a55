#pragma once

#include "crosspromo/views/IconAd.h"
#include "engine/animation/Animator.h"
#include "engine/core/MonoSingleton.h"

// A scene's advert strip, which slides in and out with the panels, with the icon row on it.
class BottomAds final : public MonoSingleton<BottomAds> {
 public:
  // The values of its animator's integer "status".
  enum Status { Hidden = -1, Initial = 0, Shown = 1 };

  // Not before the display date, and never to a player who has bought something.
  void Show();
  void Hide();
  // Away at once.
  void Init() { SetStatus(Initial); }

  Ref<Animator> animator;
  // May be left out.
  Ref<IconAd> iconAd;

 protected:
  // A panel that opened before the strip's first frame does not bring it in.
  void Start() override { Init(); }

 private:
  void SetStatus(Status status) { animator->SetInteger("status", status); }
};
