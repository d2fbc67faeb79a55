/*
 * Weighs whole processes: it starts the bare-window program and this program as a child, and reads
 * the peak memory that each prints. Bare starts, home screen starts and level entries take turns,
 * so that a busy spell of the machine falls on all three, and their medians are compared. Entering
 * a level is timed inside this process.
 */
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "bench/Children.h"
#include "bench/Levels.h"
#include "bench/Measure.h"
#include "tools/playtest/Screens.h"

namespace {

// The median of nine is the fifth smallest, so four starts that were held up cannot push it above
// the slowest of the others.
constexpr int kStarts = 9;
// That the campaign may hold beyond a bare window.
constexpr double kMoreMebibytes = 110;

struct Cost {
  double milliseconds;
  double mebibytes;
};

std::filesystem::path ThisProgram() { return std::filesystem::read_symlink("/proc/self/exe"); }

// Until the program has printed its peak memory. Its place and `argument` are handed to the shell as variables.
Cost Run(const std::filesystem::path& program, const std::string& argument = {}) {
  const auto dataFolder = ThisProgram().replace_filename("bench-data");
  setenv("PROGRAM", program.c_str(), 1);
  setenv("ARGUMENT", argument.c_str(), 1);
  setenv("DATA", dataFolder.c_str(), 1);

  std::FILE* output = nullptr;
  double kibibytes = 0;
  bool printed = false;
  const double milliseconds = Milliseconds([&] {
    // The shell is replaced by the program through exec, and the quotes keep a path with spaces
    // whole.
    output = popen(R"(exec "$PROGRAM" "$ARGUMENT" "$DATA" 2>/dev/null)", "r");
    // The newline after the number completes it, so the clock stops there and the wait in pclose
    // is not counted.
    printed = output != nullptr && std::fscanf(output, "%lf", &kibibytes) == 1;
  });
  if (output != nullptr) pclose(output);
  // Removed before a failure is thrown, so that no run leaves a save behind for the next one.
  std::filesystem::remove_all(dataFolder);
  if (!printed) throw std::runtime_error(program.string() + " " + argument + " failed");
  return {milliseconds, kibibytes / 1024};
}

Cost RunBareWindow() { return Run(ThisProgram().replace_filename("velmora-bare-window")); }

Cost RunChild(std::string_view name) { return Run(ThisProgram(), std::string(name)); }

double EnterBusiestLevel() {
  HeadlessGame game({.save = playtest::SaveAtLevel(BusiestLevel()), .standIns = false});
  // The search for the level, the first step and the first picture all come before the clock
  // starts.
  game.Step();
  Show(game, game.Draw());
  return Milliseconds([&] {
    if (!playtest::EnterLevel(game)) throw std::runtime_error("cannot enter the level");
    Show(game, game.Draw());
  });
}

void Starting() {
  std::vector<double> bare;
  std::vector<double> bareMemory;
  std::vector<double> home;
  std::vector<double> level;
  for (int i = 0; i < kStarts; ++i) {
    const Cost bareWindow = RunBareWindow();
    bare.push_back(bareWindow.milliseconds);
    bareMemory.push_back(bareWindow.mebibytes);
    home.push_back(RunChild(child::kFirstFrame).milliseconds);
    level.push_back(EnterBusiestLevel());
  }
  // With a bare median of 200 ms, the home screen may take 500 ms and entering a level 200 ms.
  Record({"start to the home screen's first frame / a bare window's", "ms", Median(home), Median(bare),
          2.5 * Median(bare)});
  Record({"home screen to a level's first frame / a bare window's start", "ms", Median(level), Median(bare),
          Median(bare)});

  const double campaign = RunChild(child::kCampaign).mebibytes;
  Record({"peak memory over the campaign / a bare window's", "MiB", campaign, Median(bareMemory),
          Median(bareMemory) + kMoreMebibytes});
}
FIGURES(Starting);

}  // namespace
