/*
 * Keeps a running game clock and corrects it from a server's answer. Awake starts a coroutine that
 * downloads the answer, retrying until a request succeeds, and ParseTime sets dateTime from the
 * answer's date plus a stored offset. Update moves the same dateTime on with each frame. The
 * stopwatch and daily methods compare it with stored moments, so their readings jump when the
 * clock is corrected.
 */
#include "foundation/time/TimeManager.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/Input.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/services/Download.h"
#include "engine/services/Prefs.h"
#include "foundation/Stored.h"
#include "foundation/player/LivesModel.h"
#include "foundation/text/Parsing.h"

namespace {

constexpr char kRequestPath[] = "/game_config/get_config.php?package=163";
constexpr float kRetrySeconds = 60;
constexpr char kOffsetKey[] = "phone_net_time_delta";
// No two dates lie further apart.
constexpr double kLargestOffset = 10'000 * 366.0 * DateTime::kSecondsPerDay;
constexpr double kLongestStopwatch = 7 * DateTime::kSecondsPerDay;

// Whatever follows the first '*' is cut off; without one, find gives npos and substr keeps the
// whole text. The rest is split at the blank, then at dashes and colons, and words after the
// second are ignored.
std::optional<DateTime> ServerTimeIn(std::string_view answer) {
  const auto words = Split(answer.substr(0, answer.find('*')), ' ');
  if (words.size() < 2) return std::nullopt;
  const auto date = Split(words[0], '-');
  const auto time = Split(words[1], ':');
  if (date.size() < 3 || time.size() < 3) return std::nullopt;
  // No part of a date or a time can be -1.
  const auto number = [](std::string_view text) { return ParseNumber<int>(text).value_or(-1); };
  return DateTime::FromCalendar(number(date[0]), number(date[1]), number(date[2]), number(time[0]), number(time[1]),
                                number(time[2]));
}

std::string StopwatchKey(int cash, int buiding) {
  return "left_buiding_time_" + std::to_string(cash) + "_" + std::to_string(buiding);
}

}  // namespace

void TimeManager::Create() {
  if (!Instance()) Scene::AddKeptObject("TimeManager").Add<TimeManager>();
}

void TimeManager::Awake() {
  MonoSingleton::Awake();
  RenewNetworkTime();
}

void TimeManager::Update() {
  dateTime = dateTime.AddSeconds(Time::PreciseDelta());
  startTime += Time::PreciseDelta();
  // Comparing whole parts gives at most one tick a frame: going from 4.98 to 5.01 ticks, going on
  // to 5.03 does not.
  if (const auto seconds = static_cast<std::int64_t>(startTime); seconds != lastSeconds) {
    lastSeconds = seconds;
    LivesModel::Instance().TimePassOneSeconds();
  }
  if (Input::DeveloperKeyDown(Key::F10)) dateTime = dateTime.AddSeconds(DateTime::kSecondsPerDay);
}

void TimeManager::RenewNetworkTime() { StartSequence(GetNetworkTimeCoroutine()); }

Sequence TimeManager::GetNetworkTimeCoroutine() {
  while (true) {
    const Download download(Runtime::Current().Options().timeServer + kRequestPath);
    co_await download.Finished();
    if (download.Response().Ok()) {
      ParseTime(download.Response().body);
      co_return;
    }
    Log("cannot reach the time server: " + download.Response().error);
    // Only a failed request comes this far; the next turn of the loop makes a new Download.
    co_await Seconds(kRetrySeconds);
  }
}

void TimeManager::ParseTime(std::string_view data) {
  const std::optional<DateTime> serverTime = ServerTimeIn(data);
  if (!serverTime) return Log("the time server's answer holds no date and time");
  // An offset of 0 counts as not measured. With the phone at 10:05:00 and the server at 10:00:00,
  // 300 is stored and the clock shows 10:05:00; a later answer of 11:00:00 gives 11:05:00 whatever
  // the phone then says.
  if (PhoneTimeNetTimeDelta() == 0) SetPhoneTimeNetTimeDelta(DateTime::Now().SecondsSince(*serverTime));
  dateTime = serverTime->AddSeconds(PhoneTimeNetTimeDelta());
  isNetworkTimeReady = true;
}

double TimeManager::PhoneTimeNetTimeDelta() const {
  const double offset = ParseNumber<double>(Prefs::GetString(kOffsetKey)).value_or(0);
  // A NaN fails this comparison too, so it becomes 0 like a missing, unreadable or oversized
  // offset, and the next answer measures afresh.
  return std::abs(offset) <= kLargestOffset ? offset : 0;
}

void TimeManager::SetPhoneTimeNetTimeDelta(double seconds) {
  std::array<char, 32> text{};
  // to_chars writes the shortest text that reads back as the same double, which fits in 32
  // characters. It adds no terminating null, so the end comes from ptr.
  Prefs::SetString(kOffsetKey, {text.data(), std::to_chars(text.begin(), text.end(), seconds).ptr});
}

void TimeManager::SetLeftBuidingDeltaTime(int cash, int buiding) {
  if (!bPause && dateTime.Ticks() > 0) stored::SetMoment(StopwatchKey(cash, buiding), dateTime);
}

float TimeManager::GetLeftBuidingDeltaTime(int cash, int buiding) const {
  // With nothing stored, the present moment stands in as the start and the difference is 0. The
  // clamp also gives 0 when the clock has gone back behind the start.
  const DateTime start = stored::Moment(StopwatchKey(cash, buiding)).value_or(dateTime);
  return static_cast<float>(std::clamp(dateTime.SecondsSince(start), 0.0, kLongestStopwatch));
}

float TimeManager::GetDailyTime() const {
  const auto start = stored::Moment("dailyStartTime");
  if (!start || dateTime < *start) return -1;
  // Counts down from 86400: an hour after the start 82800 is left, and after a day or more 0.
  return static_cast<float>(std::max(DateTime::kSecondsPerDay - dateTime.SecondsSince(*start), 0.0));
}
