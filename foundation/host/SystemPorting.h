/*
 * Gives game code static calls to the host, so no object has to be made or passed around. Requests
 * are sent as one of the message codes below, and level results as larger numbers through the same
 * channel, so a new code must collide with neither. Reports go one way and hand nothing back to
 * the caller.
 */
#pragma once

#include <string_view>

#include "foundation/host/InAppPurchaseItem.h"
#include "foundation/host/VideoResquet.h"

// The one way out to the host application. Every call returns at once and a host that fails is ignored; answers come
// later, to SystemNotify.
class SystemPorting {
 public:
  static constexpr std::string_view package = "velmora";
  // Passed to the host port with each call as its target.
  static constexpr std::string_view androidPkg = "velmora.Game";

  // The host's message codes, the reserved ones included.
  static constexpr int ANDROID_MSG_GOOD = 0;
  static constexpr int ANDROID_MSG_SHARE = 1;
  static constexpr int ANDROID_MSG_SHOW_DIALOG = 2;
  static constexpr int ANDROID_MSG_SHOW_AD = 3;
  static constexpr int ANDROID_MSG_SHOW_RATE = 6;
  static constexpr int ANDROID_MSG_SHOW_MORE = 7;
  static constexpr int ANDROID_MSG_SHOW_VIDEO_AD = 8;
  static constexpr int ANDROID_MSG_SHOW_TAP_AD = 9;
  static constexpr int ANDROID_MSG_SHOW_OFFERWALL = 10;
  static constexpr int ANDROID_MSG_QUIT = 11;
  static constexpr int ANDROID_MSG_SHOW_NATIVE_AD_MID = 20;
  static constexpr int ANDROID_MSG_HIDE_NATIVE_AD_MID = 21;
  static constexpr int ANDROID_MSG_SHOW_NATIVE_AD_LEFT = 22;
  static constexpr int ANDROID_MSG_HIDE_NATIVE_AD_LEFT = 23;
  // The code that Open5Star sends, rather than ANDROID_MSG_SHOW_RATE.
  static constexpr int ANDROID_MSG_GOTO_RATE = 30;
  static constexpr int ANDROID_MSG_SHOW_NATIVE_AD_SMALL = 31;
  static constexpr int ANDROID_MSG_HIDE_NATIVE_AD_SMALL = 32;
  // The first of a run: BuyItem adds the item's distance from gems1, so the twelve items take up
  // 51 to 62 and no other message may use those codes.
  static constexpr int ANDROID_MSG_BUY_ITEM1 = 51;

  // Requests.
  static void SendMesseageToAndroid(int msg);
  // Also records the request in SystemNotify::videoBonusType, replacing the one before, and
  // reports it to the statistics.
  static void OpenVideoAd(VideoResquet requestId);
  static void BuyItem(InAppPurchaseItem item);
  static void OpenBigAd();
  static void Open5Star();
  static void OpenMoreGames();

  // Reports.
  static void EnterLevel(int stage);
  static void WinLevel(int stage);
  static void FailedLevel(int stage);
  static void SetCurrentLevel(int level);
  // Writes the message to the game's log as well.
  static void SendStatisticsToAndroid(std::string_view msg);
  static void PassTestLevel(int index, std::string_view isTest);
  static void OnExchange(std::string_view item, int count);
  static void OnUse(std::string_view item, int count);
  static void OnReward(std::string_view item, int count);
  static void OnEvent(std::string_view content);
};
