/*
 * Translates the game's requests and reports into named calls on the host port. All of them pass
 * through CallHost, which swallows exceptions so that callers need no handling of their own.
 * Requests and level results are single numbers under "saveParam"; the other reports have method
 * names of their own and carry their values as arguments.
 */
#include "foundation/host/SystemPorting.h"

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/ports/HostPort.h"
#include "foundation/host/SystemNotify.h"

namespace {

// The level's number is added to each.
constexpr int kLevelEntered = 20000;
// Winning level 12 is sent as 30012 and losing it as 40012. The ranges stay apart as long as level
// numbers are below 10000.
constexpr int kLevelWon = 30000;
constexpr int kLevelLost = 40000;

void CallHost(std::string_view method, const std::vector<HostArgument>& arguments) {
  HostPort& host = CurrentPorts().host;
  try {
    host.Call(SystemPorting::androidPkg, method, arguments);
  } catch (...) {
    // The game plays on without its host: a request that fails just gets no answer.
  }
}

}  // namespace

void SystemPorting::SendMesseageToAndroid(int msg) { CallHost("saveParam", {msg}); }

void SystemPorting::OpenVideoAd(VideoResquet requestId) {
  // Noted before the host is asked, because its later answer does not say which video was watched.
  SystemNotify::videoBonusType = requestId;
  SendMesseageToAndroid(ANDROID_MSG_SHOW_VIDEO_AD);
  SendStatisticsToAndroid("video_" + std::string(NameOf(requestId)));
}

void SystemPorting::BuyItem(InAppPurchaseItem item) {
  // The items follow one another from 51: gems1 is sent as 51, gems2 as 52 and piggyBank as 62.
  SendMesseageToAndroid(ANDROID_MSG_BUY_ITEM1 + static_cast<int>(item) - static_cast<int>(InAppPurchaseItem::gems1));
}

void SystemPorting::OpenBigAd() { SendMesseageToAndroid(ANDROID_MSG_SHOW_AD); }

void SystemPorting::Open5Star() { SendMesseageToAndroid(ANDROID_MSG_GOTO_RATE); }

void SystemPorting::OpenMoreGames() { SendMesseageToAndroid(ANDROID_MSG_SHOW_MORE); }

void SystemPorting::EnterLevel(int stage) { SendMesseageToAndroid(kLevelEntered + stage); }

void SystemPorting::WinLevel(int stage) { SendMesseageToAndroid(kLevelWon + stage); }

void SystemPorting::FailedLevel(int stage) { SendMesseageToAndroid(kLevelLost + stage); }

void SystemPorting::SetCurrentLevel(int level) { CallHost("setCurrentLevel", {level}); }

void SystemPorting::SendStatisticsToAndroid(std::string_view msg) {
  // Logged before the call, so the message is on record even if the host fails.
  Log(msg);
  CallHost("sendStatistics", {std::string(msg)});
}

void SystemPorting::PassTestLevel(int index, std::string_view isTest) {
  // Index 1 with "2" is sent as "p12", with no separator between the parts.
  SendStatisticsToAndroid("p" + std::to_string(index) + std::string(isTest));
}

void SystemPorting::OnExchange(std::string_view item, int count) { CallHost("onExchange", {std::string(item), count}); }

void SystemPorting::OnUse(std::string_view item, int count) { CallHost("onUse", {std::string(item), count}); }

void SystemPorting::OnReward(std::string_view item, int count) { CallHost("onReward", {std::string(item), count}); }

void SystemPorting::OnEvent(std::string_view content) { CallHost("onEvent", {std::string(content)}); }
