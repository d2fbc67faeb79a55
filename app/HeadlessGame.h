#pragma once

#include "app/Wiring.h"
#include "platform/headless/HeadlessRun.h"

// The whole game with no window, for tests, tools and benchmarks. No frame has run yet when it is made.
class HeadlessGame : public HeadlessRun {
 public:
  explicit HeadlessGame(HeadlessOptions options = {}) : HeadlessRun(std::move(options), WireGame) {}
};
