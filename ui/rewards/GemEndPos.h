#pragma once

#include <optional>

#include "engine/core/MonoSingleton.h"
#include "engine/core/Object.h"
#include "foundation/player/GameItem.h"

// The point of the home screen where a claimed star chest's gems land. It owns their flight, which outlasts the chest's
// panel, and pays the chest out when the flight is over. Leaving the scene before that ends the flight unpaid: the
// chest stays full and is offered again.
class GemEndPos final : public MonoSingleton<GemEndPos> {
 public:
  static inline RunStatic<Event> flightStarted;

  // A star chest has been claimed and is not yet paid out.
  static bool AreGemsFlying();

  void PayOutStarChest(const ChestContents& contents);

  // A child: the centre of the area in which the gems appear.
  Ref<Object> pos;

 private:
  Sequence AddGemsCoroutine();
  void LaunchGem();
  void OnGemLanded();
  void Credit();

  std::optional<ChestContents> owed_;
};
