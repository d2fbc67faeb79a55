/*
 * Turns a command line into a list of jobs and hands them to RunJobs, whose answer becomes the
 * exit status. Setting up the parser only registers callbacks, so no job is planned until
 * CLI11_PARSE has read the arguments and runs the callback of the chosen subcommand. By then the
 * options given have replaced the defaults in main's local variables, which the callbacks read by
 * reference.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "foundation/level/LevelDataManager.h"
#include "foundation/text/Parsing.h"
#include "tools/playtest/Campaign.h"
#include "tools/playtest/Jobs.h"
#include "tools/playtest/LevelPlay.h"
#include "tools/playtest/Monkey.h"
#include "tools/playtest/SceneLoads.h"
#include "tools/playtest/Shots.h"
#include "tools/playtest/Soak.h"

namespace {

using namespace playtest;

constexpr int kLastPlayableLevel = LevelDataManager::levelIndexMax - 1;
constexpr int kHighestSeed = 1'000'000;

// Reads "7", "1-5" or "1-5,9".
std::vector<int> ParseRanges(const std::string& text, int highest) {
  // A part without a dash has the same front and back, so "7" runs from 7 to 7. Numbers come out
  // in the order written and repeats are kept: "1-3,2" gives 1, 2, 3, 2.
  std::vector<int> numbers;
  for (const std::string_view range : Split(text, ',')) {
    const auto ends = Split(range, '-');
    const auto first = ParseNumber<int>(ends.front());
    const auto last = ParseNumber<int>(ends.back());
    // The tests for a failed parse stand before the comparisons, which read the parsed numbers.
    // "1-2-3" is refused because it has three ends.
    if (ends.size() > 2 || !first || !last || *first < 1 || *last < *first || *last > highest) {
      throw std::invalid_argument('"' + text + "\" is not a range within 1-" + std::to_string(highest));
    }
    for (int number = *first; number <= *last; ++number) numbers.push_back(number);
  }
  return numbers;
}

}  // namespace

int main(int argc, char** argv) try {
  CLI::App options("Plays the real game without a window, and prints a line of JSON for each play.");
  // Subcommands inherit fallthrough when they are added, so it has to be set before them. It lets
  // --jobs, which belongs to the top level, be written after the subcommand too.
  options.require_subcommand(1)->fallthrough()->failure_message(CLI::FailureMessage::help);
  int processes = static_cast<int>(std::thread::hardware_concurrency());
  options.add_option("--jobs", processes, "How many plays run at once")->check(CLI::PositiveNumber);

  std::vector<Job> jobs;
  std::string seeds = "1";
  // The commands made here all write to the same `seeds`, which works because exactly one
  // subcommand runs.
  const auto addCommand = [&](const std::string& name, const std::string& description, std::function<void()> plan) {
    CLI::App* const command = options.add_subcommand(name, description)->callback(std::move(plan));
    command->add_option("--seeds,--seed", seeds, "Such as 1-5")->capture_default_str();
    return command;
  };

  std::string levels = "1-" + std::to_string(kLastPlayableLevel);
  std::string player = "skilled";
  // Serves both as the list of names that --player accepts and as the table that turns the name
  // into a Skill, so the lookup with at() cannot miss.
  const std::map<std::string, Skill> skills{
      {"skilled", Skill::Skilled}, {"casual", Skill::Casual}, {"random", Skill::Random}, {"idle", Skill::Idle}};
  CLI::App* const levelsCommand =
      addCommand("levels", "Each level's first attempt, with no boosters and no continue", [&] {
        // Levels 1-3 with seeds 1-2 make six jobs, both seeds of level 1 first. Each job holds
        // copies of its own level, seed and skill.
        for (const int level : ParseRanges(levels, kLastPlayableLevel)) {
          for (const int seed : ParseRanges(seeds, kHighestSeed)) {
            jobs.emplace_back(
                [level, seed, skill = skills.at(player)] { return PlayFirstAttempt(level, seed, skill); });
          }
        }
      });
  levelsCommand->add_option("--levels", levels)->capture_default_str();
  levelsCommand->add_option("--player", player)->check(CLI::IsMember(skills))->capture_default_str();

  addCommand("soak", "Wild mixes of special balls, with boosters, pauses and continues", [&] {
    for (const int seed : ParseRanges(seeds, kHighestSeed)) jobs.emplace_back([seed] { return Soak(seed); });
  });

  addCommand("campaign", "A fresh save to the last level, through the screens, taking what is offered", [&] {
    for (const int seed : ParseRanges(seeds, kHighestSeed)) jobs.emplace_back([seed] { return Campaign(seed); });
  });

  std::string folder;
  std::string language = "en";
  CLI::App* const shotsCommand =
      options.add_subcommand("shots", "A picture of each scene, lesson and panel")->callback([&] {
        // This job refers to main's `folder` and `language` instead of copying them; they live
        // until after RunJobs returns.
        jobs.emplace_back([&] { return TakeShots(folder, language); });
      });
  shotsCommand->add_option("folder", folder, "Where the pictures go")->required();
  shotsCommand->add_option("--language", language, "Such as de")->capture_default_str();

  double minutes = 10;
  CLI::App* const monkeyCommand =
      addCommand("monkey", "Random taps, double taps, holds, keys and host messages, from saves at random stages", [&] {
        for (const int seed : ParseRanges(seeds, kHighestSeed))
          jobs.emplace_back([seed, minutes] { return Monkey(seed, minutes); });
      });
  monkeyCommand->add_option("--minutes", minutes, "Of game time, for each seed")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();

  int loads = 200;
  CLI::App* const loadsCommand =
      options.add_subcommand("loads", "The home screen and a level loaded in turn, watching the memory")->callback([&] {
        jobs.emplace_back([&] { return SceneLoads(loads); });
      });
  loadsCommand->add_option("--count", loads, "Loads in all, at least 20")
      ->check(CLI::Range(20, 100'000))
      ->capture_default_str();

  // For a command line that CLI11 rejects, or a request for help, the macro returns from main here
  // with CLI11's own exit code.
  CLI11_PARSE(options, argc, argv);
  return RunJobs(jobs, processes) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  // A bad range arrives here: std::invalid_argument is not one of CLI11's parse errors, so the
  // macro lets it through.
  std::cerr << "error: " << error.what() << '\n';
  return EXIT_FAILURE;
}
