/*
 * Builds, starts and restarts the services for the fixture's tests. Install makes the folder and
 * the run, Boot connects the frontend before creating the GameManager, and Restart moves the clock
 * between the two runs so that the new services find the time already gone.
 */
#include "tests/foundation/ServicesTest.h"

#include "foundation/GameManager.h"

void ServicesTest::Install(HeadlessOptions options) {
  // The old run must end before emplace replaces the folder it saves in.
  run.reset();
  options.dataFolder = folder_.emplace().Path();
  run.emplace(std::move(options));
  // ServeTime can replace this answer, but only between Install and Boot.
  run->http.Answer(RunOptions().timeServer, {.error = "offline"});
}

void ServicesTest::Boot() {
  frontend = &RecordingFrontend::Connect();
  GameManager::Create();
  run->Step(2, 0);  // for the time server's answer
}

void ServicesTest::Start(PrefMap save) {
  Install({.save = std::move(save)});
  Boot();
}

void ServicesTest::Restart(std::chrono::seconds away) {
  run->Restart();
  run->clock.Advance(away);
  Boot();
}

void ServicesTest::Play(std::chrono::duration<double> span) {
  constexpr double kFrame = 0.25;  // sums of it are exact
  run->Step(static_cast<int>(span.count() / kFrame), kFrame);
}

void ServicesTest::ServeTime(const std::string& answer) { run->http.Answer(RunOptions().timeServer, {.body = answer}); }

std::optional<PrefValue> ServicesTest::Saved(const std::string& key) {
  run->Step(1, 0);
  const PrefMap saved = run->Saved();
  const auto found = saved.find(key);
  return found == saved.end() ? std::nullopt : std::optional(found->second);
}
