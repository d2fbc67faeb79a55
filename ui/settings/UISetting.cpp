/*
 * Handles the settings panel's buttons and keeps its switches, flag and title in step with the
 * current choices. The switches are redrawn straight after a tap, while a language change arrives
 * through a subscription held from OnEnter to OnExit. Several buttons lead on to other panels or
 * message the Android host.
 */
#include "ui/settings/UISetting.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "foundation/AudioManager.h"
#include "foundation/host/SystemPorting.h"
#include "foundation/level/LevelDataManager.h"
#include "foundation/text/Language.h"
#include "foundation/text/MultiLanguage.h"
#include "ui/manager/Adverts.h"
#include "ui/manager/UIManager.h"

namespace {

void Click() { AudioManager::Instance()->PlayEffect("button_taped"); }

void ClickAndOpen(UIPanelType panel) {
  Click();
  UIManager::Instance().OpenPanel(panel);
}

}  // namespace

void UISetting::OnEnter() {
  UIBasePanel::OnEnter();
  RefreshContent();
  // The language can change while this panel is open; without the subscription the flag and title
  // would stay in the old one.
  languageChange_ = Language::languageChangeAction->Subscribe([this] { RefreshContent(); });
}

void UISetting::OnExit() {
  UIBasePanel::OnExit();
  languageChange_.Release();
}

void UISetting::RefreshContent() {
  // Languages count from 1 and the sprites from 0. A list with fewer sprites than languages makes
  // at() throw.
  languageImage->sprite = languageSprites.at(Language::currentLanguage() - 1);
  ShowSwitches();
  textTitle->SetText(MultiLanguage::GetLanguageStringById(TextId::Option));
}

void UISetting::ShowSwitches() {
  const AudioManager& audio = *AudioManager::Instance();
  // Each switch is a pair of objects, of which exactly one is active.
  soundOn->SetActive(audio.IsSoundOn());
  soundOff->SetActive(!audio.IsSoundOn());
  musicOn->SetActive(audio.IsMusicOn());
  musicOff->SetActive(!audio.IsMusicOn());
}

// The click follows the switch, so that switching the sounds off is silent.
void UISetting::OnButtonSoundTadped() {
  AudioManager& audio = *AudioManager::Instance();
  audio.SetSound(!audio.IsSoundOn());
  Click();
  ShowSwitches();
}

void UISetting::OnButtonMusicTadped() {
  AudioManager& audio = *AudioManager::Instance();
  audio.SetMusic(!audio.IsMusicOn());
  Click();
  ShowSwitches();
}

void UISetting::OnButtonLanguageTadped() { ClickAndOpen(UIPanelType::UILanguage); }

void UISetting::OnButtonRemoveAdsTadped() { Click(); }

void UISetting::OnButtonRateUsTadped() { ClickAndOpen(UIPanelType::UIRateUs); }

void UISetting::OnButtonHelpTadped() { ClickAndOpen(UIPanelType::UIHelp); }

void UISetting::OnButtonShareTadped() {
  Click();
  SystemPorting::SendMesseageToAndroid(SystemPorting::ANDROID_MSG_SHARE);
}

void UISetting::OnButtonExitTadped() {
  Click();
  // With one open level or none the game quits at once. From two on an exit advert is tried first,
  // and the host's dialog is requested only if ShowExitAdvert returns false.
  if (LevelDataManager::Instance().OpenLevelsCount() <= 1) {
    Runtime::Current().RequestQuit();
  } else if (!Adverts::Current().ShowExitAdvert()) {
    SystemPorting::SendMesseageToAndroid(SystemPorting::ANDROID_MSG_SHOW_DIALOG);
  }
}
