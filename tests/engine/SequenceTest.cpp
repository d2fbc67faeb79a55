/*
 * Runs coroutine sequences and delayed calls on a probe and checks when they advance and what ends
 * them. A sequence runs to its first wait as soon as it is started on an active owner, then goes
 * on inside run.Step(), so pass counts are one higher than the number of steps. Most sequences
 * report through pointers to locals of the test.
 */
#include <stdexcept>

#include "engine/core/Time.h"
#include "tests/engine/Probe.h"

namespace {

using SequenceTest = EngineTest;

// Counts its passes, one a physics step, and does something in each.
Sequence Loop(int* passes, std::function<void()> each = {}) {
  while (true) {
    ++*passes;
    if (each) each();
    co_await NextPhysicsStep();
  }
}

// The note is taken by value because the coroutine's frame outlives the call; a reference to the
// caller's string could dangle across the wait.
Sequence NoteAfter(Trace* trace, std::string note, float seconds) {
  co_await Seconds(seconds);
  if (note == "throw") throw std::runtime_error("oops");
  trace->push_back(note);
}

Sequence InTurn(Trace* trace, Trace notes) {
  for (const std::string& note : notes) co_await NoteAfter(trace, note, 0.1f);
}

TEST_F(SequenceTest, HoweverItIsEndedFromInsideItRunsToItsNextWaitAndNoFurther) {
  const std::vector<std::function<void(Probe&)>> endings{
      [](Probe& owner) { owner.StopSequences("loop"); },
      [](Probe& owner) { owner.GetObject().SetActive(false).SetActive(true); },
      [](Probe& owner) { Destroy(owner.GetObject()); },
      [](Probe& owner) { Destroy(owner); },
  };
  for (const auto& end : endings) {
    Probe& owner = AddProbe("a");
    int passes = 0;
    int twinPasses = 0;
    // The twin shares the name and was started first, so it has made its third pass when the other
    // one ends them both. Left alone, each would reach 11 passes in ten steps.
    owner.StartSequence("loop", Loop(&twinPasses));
    owner.StartSequence("loop", Loop(&passes, [&] {
                          if (passes == 3) end(owner);
                        }));
    EXPECT_EQ(passes, 1);
    run.Step(10);
    EXPECT_EQ(passes, 3);
    EXPECT_EQ(twinPasses, 3);
  }
}

TEST_F(SequenceTest, OneThatRestartsItselfLeavesOneRunning) {
  Probe& owner = AddProbe("a");
  int passes = 0;
  int bystander = 0;
  int restarted = 0;
  owner.StartSequence("other", Loop(&bystander));
  owner.StartSequence("loop", Loop(&passes, [&] {
                        if (passes == 2) owner.RestartSequence("loop", Loop(&restarted));
                      }));
  run.Step(5);
  EXPECT_EQ(passes, 2);
  // The replacement makes its first pass at once, within step one, and one more in each of steps
  // two to five.
  EXPECT_EQ(restarted, 5);
  EXPECT_EQ(bystander, 6);
}

TEST_F(SequenceTest, WaitsAreGameTimeAndAnErrorInANestedSequenceEndsTheWhole) {
  Probe& owner = AddProbe("a");
  run.Step();
  Noted();
  owner.StartSequence(InTurn(&trace, {"one", "two", "throw", "never"}));
  run.Step(4);
  EXPECT_EQ(Noted(), Trace());
  run.Step();
  EXPECT_EQ(Noted(), Trace{"one"});
  Time::SetScale(0);
  run.Step(50);
  EXPECT_EQ(Noted(), Trace());
  Time::SetScale(1);
  run.Step(50);
  // "two" is due 0.1 s after "one". The next note throws, which also ends the awaiting InTurn, so
  // "never" is not reached.
  EXPECT_EQ(Noted(), Trace{"two"});
  run.expectedErrors = 1;
}

TEST_F(SequenceTest, DelayedCallsOutliveHidingButNotTheirOwner) {
  Probe& owner = AddProbe("a");
  int ticks = 0;
  int once = 0;
  owner.InvokeRepeating("tick", 1, 1, [&] { ++ticks; });
  owner.InvokeRepeating("once", 1, 1, [&] {
    owner.CancelInvoke("once");
    ++once;
  });
  owner.GetObject().SetActive(false);
  owner.StartSequence(Loop(&once));
  run.RunFor(3.5);
  Destroy(owner.GetObject());
  run.RunFor(3);
  EXPECT_EQ(ticks, 3);
  // The repeating call cancels itself while running, yet finishes its increment. The loop started
  // on the hidden owner makes no pass, or the count would be higher.
  EXPECT_EQ(once, 1);
}

}  // namespace
