/*
 * Turns the host's named messages into changes of game state and calls on the Frontend.
 * OnHostMessage picks the handler by name, and handlers that need a number read it through
 * NumberIn. Some messages only update a flag for others to read, while videos and purchases lead
 * to rewards. A watched video names no reward itself: it relies on videoBonusType, which is set
 * when the video is requested.
 */
#include "foundation/host/SystemNotify.h"

#include <optional>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/services/Prefs.h"
#include "foundation/Frontend.h"
#include "foundation/Stored.h"
#include "foundation/host/SystemPorting.h"
#include "foundation/text/Parsing.h"
#include "foundation/time/TimeManager.h"

namespace {

constexpr char kNoAdvertsKey[] = "no_ads";
// A shorter stay in the background does not move the game clock.
constexpr int kIgnoredSecondsAway = 60;

std::optional<int> NumberIn(std::string_view argument) {
  const auto number = ParseNumber<int>(argument);
  if (!number) Log("dropped a message from the host: \"" + std::string(argument) + "\" is not a number");
  return number;
}

}  // namespace

void SystemNotify::Create() { Scene::AddKeptObject("SystemNotify").Add<SystemNotify>(); }

bool SystemNotify::AreAdvertsRemoved() { return Prefs::GetInt(kNoAdvertsKey) != 0; }

// NotifyShareCompleted and NotifyOfferwallCoinsGot arrive here too, and need nothing done.
void SystemNotify::OnHostMessage(std::string_view method, std::string_view argument) {
  // The names are compared exactly, and a message that matches none is ignored without a log
  // entry.
  if (method == "NotifyVideoReady") NotifyVideoReady(argument);
  if (method == "NotifyVideoWatched") NotifyVideoWatched();
  if (method == "NotifyItemBought") NotifyItemBought(argument);
  if (method == "NotifyOnResume") NotifyOnResume(argument);
  if (method == "NotifyShowOurBigAd") NotifyShowOurBigAd();
  if (method == "NotifyOfferwallStatus") NotifyOfferwallStatus(argument);
}

void SystemNotify::NotifyVideoReady(std::string_view ready) {
  // An empty report is skipped before NumberIn could log it; an unreadable one is logged and also
  // leaves the last state standing.
  if (ready.empty()) return;
  if (const auto number = NumberIn(ready)) isVideoReady = *number == 1;
}

void SystemNotify::NotifyVideoWatched() {
  const VideoResquet request = videoBonusType;
  SystemPorting::SendStatisticsToAndroid("video_watched_type_" + std::string(NameOf(request)));
  Frontend& frontend = Frontend::Instance();
  // Only these two requests are rewarded here; for the others just the statistics are sent.
  if (request == VideoResquet::GetOneLife) frontend.GrantOneLife();
  // An answer that comes after the player has paid or given up has nothing left to continue.
  if (request == VideoResquet::AddThreeMoves && frontend.IsContinuePanelOpen()) frontend.ContinueLevel();
}

void SystemNotify::NotifyItemBought(std::string_view result) {
  const auto number = NumberIn(result);
  if (!number) return;
  // The cast accepts numbers that name no item, so the comparisons below sort them: 1 to 11 are
  // store items and 12 is the piggy bank.
  const auto item = static_cast<InAppPurchaseItem>(*number);
  Frontend& frontend = Frontend::Instance();
  if (item >= InAppPurchaseItem::gems1 && item <= InAppPurchaseItem::bundle5) {
    frontend.CreditStoreItem(item);
  } else if (item == InAppPurchaseItem::piggyBank) {
    // The panel is closed before the purchase is credited.
    frontend.ClosePiggyBankIfOpen();
    frontend.CreditPiggyBank();
  }
  stored::SetFlag(kNoAdvertsKey);
}

void SystemNotify::NotifyOnResume(std::string_view secondsAway) {
  // An unreadable number becomes 0 and falls under the limit. An absence of 60 seconds is ignored,
  // while one of 61 moves the clock by all 61.
  const int seconds = NumberIn(secondsAway).value_or(0);
  if (seconds <= kIgnoredSecondsAway) return;
  DateTime& clock = TimeManager::Instance()->dateTime;
  clock = clock.AddSeconds(seconds);
}

void SystemNotify::NotifyShowOurBigAd() {
  Frontend& frontend = Frontend::Instance();
  // The big advert has priority; the other games are offered only when it is not loaded, and with
  // neither nothing opens.
  if (frontend.IsBigAdLoaded()) {
    frontend.OpenBigAd();
  } else if (frontend.IsMoreGamesLoaded()) {
    frontend.OpenMoreGames();
  }
}

// Compared as text, so anything but exactly "1" means not ready and nothing is logged.
void SystemNotify::NotifyOfferwallStatus(std::string_view status) { isOfferwallsReady = status == "1"; }
