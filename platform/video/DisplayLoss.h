#pragma once

#include <functional>

// While it stands, the loss of the X display (the desktop session ends, a remote display drops) ends the game at
// once: one line on standard error, then `last`, then status 1, without the exit-time destructors. Xlib's own answer
// is exit() from inside the call that found the loss, which runs those destructors under the game's live objects and
// threads. `last` runs inside that call, on the thread that made it, so it must not touch the display. One at a time.
class DisplayLoss {
 public:
  explicit DisplayLoss(std::function<void()> last);
  ~DisplayLoss();
  DisplayLoss(const DisplayLoss&) = delete;
  DisplayLoss& operator=(const DisplayLoss&) = delete;

 private:
  std::function<void()> last_;
};
