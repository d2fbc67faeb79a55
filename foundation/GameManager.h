#pragma once

#include "engine/core/MonoSingleton.h"

// The root of the running game. Making it makes every long-lived service, so whichever scene opens first finds them
// in place.
class GameManager final : public MonoSingleton<GameManager> {
 public:
  // Does nothing when there is one already.
  static void Create();
  // Closes the panels and drops the listeners of the language and the wallet.
  static void CleanUp();

  // While false, the shooter ignores touches.
  bool canCoreGameRespond = true;

 private:
  void Awake() override;
  void Update() override;
};
