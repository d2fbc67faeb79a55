// Messages from the host application, a line each: the first byte picks the method and the rest is its argument, as the
// host would send it. A message whose number cannot be read must be logged and dropped, storing nothing and asking
// nothing of the panels.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/GameManager.h"
#include "foundation/text/Parsing.h"
#include "platform/headless/HeadlessRun.h"
#include "tests/fuzz/Require.h"
#include "tests/support/RecordingFrontend.h"

namespace {

constexpr std::array<std::string_view, 9> kMethods = {
    "NotifyVideoReady",     "NotifyVideoWatched",      "NotifyItemBought",
    "NotifyOnResume",       "NotifyShowOurBigAd",      "NotifyOfferwallStatus",
    "NotifyShareCompleted", "NotifyOfferwallCoinsGot", "NotifyNothingKnown"};

bool WantsANumber(std::string_view method, std::string_view argument) {
  if (method == "NotifyVideoReady") return !argument.empty();
  return method == "NotifyItemBought" || method == "NotifyOnResume";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static HeadlessRun run({.art = false, .standIns = false});
  static RecordingFrontend& frontend = []() -> RecordingFrontend& {
    run.http.Answer(RunOptions().timeServer, {.error = "offline"});
    RecordingFrontend& connected = RecordingFrontend::Connect();
    GameManager::Create();
    run.Step(2, 0);
    return connected;
  }();

  for (const std::string_view line : Split({reinterpret_cast<const char*>(data), size}, '\n')) {
    if (line.empty()) continue;
    const std::string_view method = kMethods[static_cast<std::uint8_t>(line[0]) % kMethods.size()];
    const std::string_view argument = line.substr(1);
    const PrefMap before = run.Saved();
    frontend.requests.clear();
    run.system.log.clear();
    run.host.calls.clear();
    run.SendHostMessage(std::string(method), std::string(argument));
    // A frame, without the wait for the network that the run's own steps make.
    run.GetRuntime().RunFrame(0);
    Require(run.ErrorCount() == 0, "a message ends no step in an error");
    if (WantsANumber(method, argument) && !ParseNumber<int>(argument)) {
      Require(run.system.Logged("dropped a message from the host") == 1, "a dropped message is logged");
      Require(run.Saved() == before, "a dropped message stores nothing");
      Require(frontend.requests.empty(), "a dropped message asks nothing of the panels");
    }
  }
  return 0;
}
