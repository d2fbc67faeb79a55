#pragma once

#include <functional>

// While it stands, the loss of the X display (the desktop session ends, a remote display drops) ends the game at
// once: one line on standard error, then `last`, then status 1, without the exit-time destructors. So does an error
// that the display reports and that no other handler takes, such as a request on a window that another program has
// destroyed. Xlib's own answer to either is exit() from inside the call that found it, which runs those destructors
// under the game's live objects and threads. `last` runs inside that call, on the thread that made it, so it must not
// touch the display. One at a time. Made before SDL opens the display, so that the handlers SDL sets for its own
// probing pass what they do not take on to this one, as they would to Xlib's.
class DisplayLoss {
 public:
  explicit DisplayLoss(std::function<void()> last);
  ~DisplayLoss();
  DisplayLoss(const DisplayLoss&) = delete;
  DisplayLoss& operator=(const DisplayLoss&) = delete;

 private:
  std::function<void()> last_;
};
