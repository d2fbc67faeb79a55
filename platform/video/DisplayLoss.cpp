#include "platform/video/DisplayLoss.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace {

const std::function<void()>* lastStep = nullptr;
XIOErrorHandler previous = nullptr;

// Xlib exits all the same if this returns.
[[noreturn]] int EndTheGame(Display* display) noexcept {
  // The last step might reach the display again.
  static bool ending = false;
  if (std::exchange(ending, true)) _exit(EXIT_FAILURE);
  std::fprintf(stderr, "velmora: the display %s is gone\n", DisplayString(display));
  (*lastStep)();
  _exit(EXIT_FAILURE);
}

}  // namespace

DisplayLoss::DisplayLoss(std::function<void()> last) : last_(std::move(last)) {
  if (lastStep != nullptr) throw std::logic_error("the display's loss is already answered");
  lastStep = &last_;
  previous = XSetIOErrorHandler(EndTheGame);
}

DisplayLoss::~DisplayLoss() {
  XSetIOErrorHandler(previous);
  lastStep = nullptr;
}
