#include "platform/video/DisplayLoss.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace {

const std::function<void()>* lastStep = nullptr;
XIOErrorHandler previousOnLoss = nullptr;
XErrorHandler previousOnRefusal = nullptr;

[[noreturn]] void EndTheGame(Display* display, const char* why) {
  // The last step might reach the display again.
  static bool ending = false;
  if (std::exchange(ending, true)) _exit(EXIT_FAILURE);
  std::fprintf(stderr, "velmora: the display %s %s\n", DisplayString(display), why);
  (*lastStep)();
  _exit(EXIT_FAILURE);
}

// Xlib exits all the same if this returns.
[[noreturn]] int EndOnLoss(Display* display) noexcept { EndTheGame(display, "is gone"); }

// Only what no other handler takes reaches this one, in place of Xlib's own, which exits: a window destroyed from
// outside, for one, is found by a request made on it.
[[noreturn]] int EndOnRefusal(Display* display, XErrorEvent* error) noexcept {
  char name[128] = "";
  XGetErrorText(display, error->error_code, name, sizeof name);
  char why[sizeof name + 32];
  std::snprintf(why, sizeof why, "refused a request: %s", name);
  EndTheGame(display, why);
}

}  // namespace

DisplayLoss::DisplayLoss(std::function<void()> last) : last_(std::move(last)) {
  if (lastStep != nullptr) throw std::logic_error("the display's loss is already answered");
  lastStep = &last_;
  previousOnLoss = XSetIOErrorHandler(EndOnLoss);
  previousOnRefusal = XSetErrorHandler(EndOnRefusal);
}

DisplayLoss::~DisplayLoss() {
  XSetErrorHandler(previousOnRefusal);
  XSetIOErrorHandler(previousOnLoss);
  lastStep = nullptr;
}
