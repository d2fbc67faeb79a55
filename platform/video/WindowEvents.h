#pragma once

#include <vector>

#include "engine/ports/InputEvent.h"

class Window;

// What the player does to the window, in the game's terms. A finger arrives as the mouse.
class WindowEvents {
 public:
  explicit WindowEvents(const Window& window) : window_(window) {}

  // Takes in what has happened, and returns the input among it.
  std::vector<InputEvent> Poll();
  // Sleeps until the window is back in view or closed.
  void WaitWhileMinimised();

  bool Minimised() const { return minimised_; }
  // Also after SIGINT or SIGTERM.
  bool Closed() const { return closed_; }

 private:
  const Window& window_;
  bool minimised_ = false;
  bool closed_ = false;
};
