#pragma once

#include <gtest/gtest.h>

#include "platform/headless/HeadlessRun.h"

// A run for the lower floors' tests: no scenes, no art and no stand-ins, so that only what the test sets up happens.
// It fails the test when the engine's net has caught an error that the test did not expect.
class TestRun : public HeadlessRun {
 public:
  explicit TestRun(HeadlessOptions options = {}, Wiring wiring = {});
  ~TestRun();

  int expectedErrors = 0;
};

// The run's error count, with its log for a failure's message.
testing::AssertionResult HasErrors(const HeadlessRun& run, int expected);
