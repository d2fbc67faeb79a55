/*
 * Answers one configuration path with the clock's local time as text, and other paths with a 404
 * error.
 */
#include "platform/standins/StandInTimeServer.h"

#include <array>
#include <ctime>

#include "platform/system/Ticks.h"

HttpResponse StandInTimeServer::operator()(std::string_view pathAndQuery) const {
  if (!pathAndQuery.starts_with("/game_config/get_config.php")) return {.error = "HTTP status 404"};
  const std::time_t seconds = (clock_.LocalTicks() - kTicksAt1970) / ClockPort::kTicksPerSecond;
  std::tm calendar{};
  gmtime_r(&seconds, &calendar);  // the ticks are local already
  // sizeof counts the closing null, which strftime needs room for but leaves out of the length it
  // returns.
  std::array<char, sizeof "2000-01-01 00:00:00"> text{};
  return {.body = {text.data(), std::strftime(text.data(), text.size(), "%F %T", &calendar)}};
}
