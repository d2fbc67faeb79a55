/*
 * Takes the pause panel's taps for sharing and for giving the level up, which ends in the failed
 * panel.
 */
#include "ui/level/UIPaused.h"

#include "foundation/AudioManager.h"
#include "foundation/host/SystemPorting.h"
#include "foundation/player/LivesModel.h"
#include "gameplay/controller/ControlOfPl.h"
#include "ui/manager/UIManager.h"

void UIPaused::OnButtonMenuTadped() {
  AudioManager::Instance()->PlayEffect("button_taped");
  // Leaves the stack at once, without the close clip, so the failed panel does not open on top of
  // it.
  OnCloseAnimationFinshied();
  ControlOfPl::Instance()->QuitLevel();
  LivesModel::Instance().SubtracALife();
  UIManager::Instance().OpenPanel(UIPanelType::UIFailed);
}

void UIPaused::OnButtonShareTadped() {
  AudioManager::Instance()->PlayEffect("button_taped");
  SystemPorting::SendMesseageToAndroid(SystemPorting::ANDROID_MSG_SHARE);
}
