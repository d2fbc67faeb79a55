#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Image.h"

// One picture of the side list: the first of the least tapped, chosen afresh each time the view is shown, with a
// new-marker until it has been tapped.
class LeftAd final : public Component {
 public:
  void RefreshContent();
  void OnButtonPlayGameTadped();

  Ref<Object> leftAd;
  Ref<Image> leftAdImage;
  int adIndex = 0;
  Ref<Object> objTips;

 protected:
  void OnEnable() override { RefreshContent(); }

 private:
  const std::string& ShownUrl() const;
};
