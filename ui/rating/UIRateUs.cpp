/*
 * Both handlers play the click, record the answer in ItemRateModel and end by closing the panel;
 * only the better answer messages the Android host before that.
 */
#include "ui/rating/UIRateUs.h"

#include "foundation/AudioManager.h"
#include "foundation/host/SystemPorting.h"
#include "foundation/player/ItemRateModel.h"

void UIRateUs::OnButton12Taped() {
  AudioManager::Instance()->PlayEffect("button_taped");
  ItemRateModel::Instance().BadTaped();
  OnCloseButtonTaped();
}

void UIRateUs::OnButton35Taedp() {
  AudioManager::Instance()->PlayEffect("button_taped");
  ItemRateModel::Instance().GoodTaped();
  SystemPorting::SendMesseageToAndroid(SystemPorting::ANDROID_MSG_GOTO_RATE);
  OnCloseButtonTaped();
}
