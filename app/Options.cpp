/*
 * Turns the command line into Options: CLI11 hands each option's text to a callback, which stores
 * it or parses it first. The defaults are set beforehand, so an option that is not given keeps its
 * own. A parser refuses bad text by throwing the library's validation error, which ends in the
 * same handler as the library's own complaints.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <random>

#include "platform/files/Folders.h"

namespace {

constexpr int kBadOptionStatus = 2;
constexpr const char* kUsage =
    "usage: velmora [--data-dir DIR] [--size WxH] [--seed N] [--time-server URL] [--ad-server URL] [--dev-keys]";

template <typename Number>
bool ParseWhole(std::string_view text, Number& number) {
  // from_chars stops at the first character that does not fit, so the end is checked too: "12a"
  // yields 12 but is refused. Empty text and a number too large for the type come back as errors.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size();
}

glm::ivec2 ParseSize(std::string_view text) {
  constexpr glm::ivec2 kSmallest{320, 180};
  constexpr int kLargestSide = 8192;
  const std::size_t cross = text.find('x');
  glm::ivec2 size{};
  // The tests run from left to right, so the text after the cross is cut out only when there is a
  // cross. "1280x720x2" is refused, as "720x2" is not a whole number.
  if (cross == std::string_view::npos || !ParseWhole(text.substr(0, cross), size.x) ||
      !ParseWhole(text.substr(cross + 1), size.y) || size.x < kSmallest.x || size.y < kSmallest.y ||
      std::max(size.x, size.y) > kLargestSide) {
    throw CLI::ValidationError("--size", "expected a size from 320x180 to 8192x8192");
  }
  return size;
}

std::uint64_t ParseSeed(std::string_view text) {
  std::uint64_t seed = 0;
  // The type is unsigned, so from_chars refuses a minus sign and "-1" does not become a huge seed.
  if (!ParseWhole(text, seed)) throw CLI::ValidationError("--seed", "expected a whole number, 0 or more");
  return seed;
}

std::string ParseServer(const char* option, std::string address) {
  while (address.ends_with('/')) address.pop_back();
  if (!address.starts_with("http://") && !address.starts_with("https://")) {
    throw CLI::ValidationError(option, "expected an http:// or https:// address");
  }
  return address;
}

}  // namespace

std::variant<Options, int> ParseOptions(int argc, const char* const* argv, std::ostream& out, std::ostream& errors) {
  Options options{.dataFolder = DefaultDataFolder(), .run = {.seed = std::random_device()()}};
  CLI::App app("Velmora, a ball-chain shooter.", "velmora");
  using Text = const std::string&;
  const auto add = [&](const char* name, const char* value, Text help, const std::function<void(Text)>& take) {
    app.add_option_function<std::string>(name, take, help)->type_name(value);
  };
  add("--data-dir", "DIR", "Where the save is kept (default: " + options.dataFolder.string() + ")",
      [&](Text text) { options.dataFolder = text; });
  add("--size", "WxH", "The window's size (default: 1280x720)",
      [&](Text text) { options.windowSize = ParseSize(text); });
  add("--seed", "N", "The seed of the random numbers (default: a new one each time)",
      [&](Text text) { options.run.seed = ParseSeed(text); });
  add("--time-server", "URL", "Ask this server for the time (default: the computer's clock)",
      [&](Text text) { options.run.timeServer = ParseServer("--time-server", text); });
  add("--ad-server", "URL", "Fetch the adverts from this server (default: built-in ones)",
      [&](Text text) { options.run.adServer = ParseServer("--ad-server", text); });
  app.add_flag("--dev-keys", options.run.developerKeys, "Turn on the developer keys, one of which wipes the save");

  try {
    // The callbacks run inside this call, so what they throw is caught below. CallForHelp is
    // itself a ParseError and must be caught first, or a request for help would end as a bad
    // option.
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    out << app.help();
    return 0;
  } catch (const CLI::ParseError& error) {
    errors << "velmora: " << error.what() << '\n' << kUsage << '\n';
    return kBadOptionStatus;
  }
  return options;
}
