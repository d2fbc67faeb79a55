#pragma once

#include <string_view>

#include "engine/core/MonoSingleton.h"
#include "foundation/host/VideoResquet.h"

// Receives the host application's messages. The name of its object and of each Notify method are the protocol. A
// message that should hold a number and does not is logged and dropped.
class SystemNotify final : public MonoSingleton<SystemNotify> {
 public:
  // Once a run.
  static void Create();

  // The host's last reports.
  static inline RunStatic<bool> isVideoReady;
  static inline RunStatic<bool> isOfferwallsReady;
  // What the last video was asked for.
  static inline RunStatic<VideoResquet> videoBonusType;

  // Any purchase ends the adverts for the maker's other games, for good. A purchase stores 1, and any value but 0
  // holds them back, so that an odd save errs on the side of a player who has paid.
  static bool AreAdvertsRemoved();

  void NotifyVideoReady(std::string_view ready);
  void NotifyVideoWatched();
  void NotifyItemBought(std::string_view result);
  void NotifyOnResume(std::string_view secondsAway);
  void NotifyShowOurBigAd();
  void NotifyOfferwallStatus(std::string_view status);

 private:
  void OnHostMessage(std::string_view method, std::string_view argument) override;
};
