#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"

// The row of game icons in the advert strip, least tapped first, each with a new-marker until it has been tapped. It
// stays hidden until the icon list holds a game for every slot.
class IconAd final : public Component {
 public:
  void RefreshContent();
  // Slot i's button.
  void OnButtonAdTaped(int i);

  Ref<Object> objContent;
  std::vector<Ref<Image>> imageAds;
  std::vector<Ref<Object>> objTips;

 protected:
  void OnEnable() override;
  void OnDisable() override { iconAdReady_.Release(); }

 private:
  Subscription iconAdReady_;
};
