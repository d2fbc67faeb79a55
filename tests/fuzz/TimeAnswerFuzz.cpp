// The time server's answer, applied to the game clock. Every answer is either taken, which sets the clock and stores
// the offset the first time, or logged as unreadable, which changes nothing.

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/services/Prefs.h"
#include "foundation/time/TimeManager.h"
#include "platform/headless/HeadlessRun.h"
#include "tests/fuzz/Require.h"

namespace {

constexpr char kOffsetKey[] = "phone_net_time_delta";
constexpr char kUnreadable[] = "the time server's answer holds no date and time";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static HeadlessRun run({.art = false, .standIns = false});
  static TimeManager& clock = []() -> TimeManager& {
    run.http.Answer(RunOptions().timeServer, {.error = "offline"});
    TimeManager::Create();
    return *TimeManager::Instance();
  }();
  // Half the answers come before any offset has been measured.
  static bool measured = false;
  measured = !measured;
  if (!measured) Prefs::SetString(kOffsetKey, "");
  clock.isNetworkTimeReady = false;
  clock.dateTime = DateTime::Now();
  run.system.log.clear();

  const DateTime before = clock.dateTime;
  const std::string offset = Prefs::GetString(kOffsetKey);
  const bool unmeasured = clock.PhoneTimeNetTimeDelta() == 0;
  clock.ParseTime(std::string_view(reinterpret_cast<const char*>(data), size));
  const bool refused = run.system.Logged(kUnreadable) == 1;
  Require(refused != clock.isNetworkTimeReady, "an answer is either taken or refused aloud");
  if (refused) {
    Require(clock.dateTime == before, "a refused answer leaves the clock");
    Require(Prefs::GetString(kOffsetKey) == offset, "a refused answer leaves the offset");
  } else if (unmeasured) {
    // The offset is measured so that the first answer leaves the clock on the device's time.
    Require(std::abs(clock.dateTime.SecondsSince(DateTime::Now())) < 1e-3, "the first answer keeps the device's time");
  } else {
    Require(Prefs::GetString(kOffsetKey) == offset, "the offset is measured only once");
  }
  return 0;
}
