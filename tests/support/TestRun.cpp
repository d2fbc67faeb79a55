#include "tests/support/TestRun.h"

namespace {

HeadlessOptions Bare(HeadlessOptions options) {
  options.art = false;
  options.standIns = false;
  return options;
}

}  // namespace

TestRun::TestRun(HeadlessOptions options, Wiring wiring) : HeadlessRun(Bare(std::move(options)), std::move(wiring)) {}

// This body runs before the base is destroyed, so the count and log are still there. Fewer errors
// than expected fail too.
TestRun::~TestRun() { EXPECT_TRUE(HasErrors(*this, expectedErrors)); }

testing::AssertionResult HasErrors(const HeadlessRun& run, int expected) {
  if (run.ErrorCount() == expected) return testing::AssertionSuccess();
  testing::AssertionResult failure = testing::AssertionFailure();
  failure << run.ErrorCount() << " engine errors, not " << expected << ". The log:";
  for (const std::string& line : run.system.log) failure << "\n  " << line;
  return failure;
}
