#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/manager/UIBasePanel.h"

// The sound switches, and the ways to the language, the rating, the help and out of the game. While it is open it
// follows a change of language.
class UISetting final : public UIBasePanel {
 public:
  void OnEnter() override;
  void OnExit() override;
  void RefreshContent() override;

  void OnButtonSoundTadped();
  void OnButtonMusicTadped();
  void OnButtonLanguageTadped();
  void OnButtonRemoveAdsTadped();
  void OnButtonRateUsTadped();
  void OnButtonHelpTadped();
  void OnButtonShareTadped();
  void OnButtonExitTadped();

  // The flags, in the order of the languages.
  std::vector<Sprite> languageSprites;
  Ref<Image> languageImage;
  Ref<Object> soundOn;
  Ref<Object> soundOff;
  Ref<Object> musicOn;
  Ref<Object> musicOff;
  Ref<Text> textTitle;

 private:
  void ShowSwitches();

  Subscription languageChange_;
};
