#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

// The flows of the level's canvas: each plays a clip of the Animator beside it, waits, and then stops time, restarts
// it or loads a scene. No button is bound to them, since they would skip the cost of a life.
class InGame final : public Component {
 public:
  // Each is dropped while the guard is set.
  void ClickToPause();
  void ClickToContinue();
  void ClickToReset() { Leave("UI_toReset", NameOfScene); }
  void ClickToMenu() { Leave("UI_toReset", NameOfMenu); }
  void ClickToLoseReset() { Leave("UI_toResetLose", NameOfScene); }
  void ClickToLoseMenu() { Leave("UI_toResetLose", NameOfMenu); }
  void ClickToWinNext() { Leave("UI_toNextWin", NameOfNext); }
  void ClickToWinReset() { Leave("UI_toNextWin", NameOfScene); }
  void ClickToWinMenu() { Leave("UI_toNextWin", NameOfMenu); }

  // Runs whatever the guard says, and frees it at its end.
  void ToLose(int Progress);
  // The canvas shows nothing of its own for a win.
  void ToWin(int /*Score*/) {}

  std::string NameOfScene;
  std::string NameOfNext;
  std::string NameOfMenu;
  // The tap guard: 1 while a flow runs, and after a loss.
  int onceClick = 0;
  Ref<Text> TextOfProgress;

 private:
  void Update() override;
  void Leave(std::string_view clip, const std::string& scene);
  // Sets the guard and plays the clip; `finish` runs after the wait.
  Sequence Flow(std::string_view clip, float seconds, std::function<void()> finish);
};
