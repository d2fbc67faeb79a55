#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <new>

#include "app/DesktopGame.h"
#include "app/Options.h"
#include "platform/files/FileAccess.h"
#include "platform/store/DataFolderLock.h"
#include "platform/store/Database.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/CuttingDisplay.h"

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

std::variant<Options, int> Parse(std::vector<const char*> arguments, std::ostream& output) {
  arguments.insert(arguments.begin(), "velmora");
  return ParseOptions(static_cast<int>(arguments.size()), arguments.data(), output, output);
}

TEST(Options, AreRead) {
  std::ostringstream output;
  const auto options =
      std::get<Options>(Parse({"--data-dir", "here", "--size", "800x600", "--seed", "010", "--dev-keys",
                               "--time-server", "http://time:81/", "--ad-server", "https://ads"},
                              output));
  EXPECT_EQ(options.dataFolder, "here");
  EXPECT_EQ(options.windowSize, glm::ivec2(800, 600));
  EXPECT_THAT(options.run, testing::FieldsAre(10, true, "http://time:81", "https://ads"));
  EXPECT_FALSE(std::get<Options>(Parse({}, output)).run.developerKeys);
  EXPECT_EQ(std::get<int>(Parse({"--help"}, output)), 0);
  EXPECT_THAT(output.str(), HasSubstr("--ad-server URL"));
}

TEST(Options, ABadOneGetsTheUsage) {
  const std::vector<const char*> cases[] = {
      {"--colour"},           {"stray"},        {"--size"},        {"--size", "800"},           {"--size", "0x0"},
      {"--size", "800x600x"}, {"--seed", "-1"}, {"--seed", "one"}, {"--ad-server", "file:///"},
  };
  for (const auto& arguments : cases) {
    std::ostringstream output;
    EXPECT_NE(std::get<int>(Parse(arguments, output)), 0) << arguments.back();
    EXPECT_THAT(output.str(), HasSubstr("\nusage: velmora"));
  }
}

class ProgramTest : public testing::Test {
 protected:
  // With no display and no sound device, but for what `setting` gives it. The device's language is English. The
  // session bus is one that is not there: with no address at all, SDL's X driver has libdbus fork to start one, and
  // under ASan that child can hang on an allocator lock that another thread of the game held at the fork.
  ChildProcess Start(const std::string& setting, const std::filesystem::path& data, const std::string& language = "en",
                     const std::vector<std::string>& options = {}) const {
    std::vector<std::string> command({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER",
                                      "SDL_AUDIODRIVER=none",
                                      "DBUS_SESSION_BUS_ADDRESS=unix:path=" + (folder_.Path() / "no-bus").string(),
                                      "LANGUAGE=" + language, setting, program_, "--data-dir", data});
    command.insert(command.end(), options.begin(), options.end());
    return ChildProcess(std::move(command));
  }

  // What the game has committed to its save so far.
  PrefMap Saved() const {
    try {
      return Database(data_ / "save.db").Query("SELECT key, value FROM prefs");
    } catch (const DatabaseError&) {
      return {};  // not made yet
    }
  }

  [[nodiscard]] bool AwaitSaved(std::string_view key) const {
    const auto limit = std::chrono::steady_clock::now() + 1min;
    while (!Saved().contains(key)) {
      if (std::chrono::steady_clock::now() > limit) return false;
      std::this_thread::sleep_for(50ms);
    }
    return true;
  }

  // An X display of its own, which takes the first free number and says which as its output.
  ChildProcess StartDisplay() const {
    return ChildProcess({"sh", "-c",
                         R"(exec Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>&1 >/dev/null 2>"$1")", "sh",
                         folder_.Path() / "display-errors"});
  }

  // The display's name, once it has written its number.
  static std::string NameOf(const ChildProcess& display) {
    return ":" + display.Output().substr(0, display.Output().find('\n'));
  }

  void ExpectRefusal(const std::string& setting, const std::filesystem::path& data, const char* reason) const {
    ChildProcess game = Start(setting, data);
    EXPECT_EQ(game.Wait(), 1) << reason;
    EXPECT_THAT(game.Output(), testing::MatchesRegex(std::string("velmora: [^\n]*") + reason + "[^\n]*\n"));
  }

  const std::string offscreen_ = "SDL_VIDEODRIVER=offscreen";
  TemporaryFolder folder_;
  std::filesystem::path data_ = folder_.Path() / "data";
  std::filesystem::path program_ = BuildFolder() / "velmora";
};

TEST_F(ProgramTest, SaysInOneLineWhyItCannotStart) {
  ExpectRefusal("DISPLAY=", data_, "no display");
  ExpectRefusal("DISPLAY=nonsense", data_, "no display");

  ReplaceFile(folder_.Path() / "file", "");
  ExpectRefusal(offscreen_, folder_.Path() / "file" / "data", "cannot write to the data folder");
  {
    const DataFolderLock firstCopy(data_);
    ExpectRefusal(offscreen_, data_, "already running");
  }
  std::filesystem::copy_file(std::exchange(program_, data_ / "velmora"), data_ / "velmora");
  ExpectRefusal(offscreen_, data_, "resource folder is missing");
}

TEST_F(ProgramTest, ASignalEndsItCleanly) {
  for (const int signal : {SIGINT, SIGTERM}) {
    ChildProcess game = Start(offscreen_, data_);
    ASSERT_TRUE(game.WaitForOutput("no sound device")) << game.Output();
    game.Signal(signal);
    EXPECT_EQ(game.Wait(), 0) << game.Output();
    EXPECT_TRUE(std::filesystem::exists(data_ / "save.db"));
    EXPECT_FALSE(std::filesystem::exists(data_ / "save.db-wal"));
  }
}

// Level 11 won with three stars as the display goes, or as another program destroys the window: the piggy's three
// coins are still on their way, and are owed, as on any other way out of the level.
TEST_F(ProgramTest, ALostDisplayOrWindowEndsItLikeAClose) {
  struct Case {
    bool windowDestroyed;
    const char* line;  // after the display's name
  };
  for (const auto& [windowDestroyed, line] : {Case{false, "is gone"}, {true, "refused a request: Bad[^\n]*"}}) {
    SCOPED_TRACE(line);
    std::filesystem::remove_all(data_);
    ChildProcess display = StartDisplay();
    ASSERT_TRUE(display.WaitForOutput("\n"))
        << "no virtual display: " << TryReadFile(folder_.Path() / "display-errors").value_or("");
    const std::string name = NameOf(display);
    std::filesystem::create_directories(data_);
    Database(data_ / "save.db")
        .Execute(
            "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"
            "INSERT INTO prefs VALUES ('has_run', 1200), ('open_level_count', 11), ('level_star_collected_10', 1),"
            "('new_piggy0', 1), ('piggy_gems', 300), ('rate_has_popup11', 1)");
    ChildProcess game = Start("DISPLAY=" + name, data_, "en", {"--dev-keys"});
    const auto act = [&name](const std::string& action) {
      ChildProcess xdotool(
          {"env", "DISPLAY=" + name, "sh", "-c", "xdotool search --sync --name '^Velmora$' " + action});
      return xdotool.Wait() == 0;
    };
    ASSERT_TRUE(game.WaitForOutput("host setCurrentLevel 11\n")) << game.Output();
    for (int tap = 0; tap < 20 && game.Output().find("host saveParam 20011\n") == std::string::npos; ++tap) {
      ASSERT_TRUE(act("mousemove --window %1 640 585 click 1")) << "no window came up";
      std::this_thread::sleep_for(500ms);
    }
    ASSERT_TRUE(game.WaitForOutput("host saveParam 20011\n")) << game.Output();
    std::this_thread::sleep_for(1s);
    ASSERT_TRUE(act("key --window %1 p"));
    // The panel of the won level has opened and its coins have set out.
    ASSERT_TRUE(game.WaitForOutput("host saveParam 3\n")) << game.Output();

    if (windowDestroyed) {
      ASSERT_TRUE(act("windowclose"));
    } else {
      display.Signal(SIGTERM);
    }
    EXPECT_EQ(game.Wait(), 1) << game.Output();
    EXPECT_THAT(game.Output(), testing::MatchesRegex(".*\nvelmora: the display " + name + " " + line + "\n"));
    EXPECT_TRUE(std::filesystem::exists(data_ / "save.db"));
    EXPECT_FALSE(std::filesystem::exists(data_ / "save.db-wal"));
    const PrefMap saved = Saved();
    EXPECT_EQ(saved.at("start_times"), PrefValue(1));
    EXPECT_EQ(saved.at("open_level_count"), PrefValue(12));
    EXPECT_EQ(saved.at("piggy_gems"), PrefValue(370));
  }
}

// The display can be lost while the window is still being made, before there is a run to end: the game ends all the
// same, and ends only what it has made. It is made here over memory that is not blank, as a program's stack can be.
TEST_F(ProgramTest, ADisplayLostWhileTheWindowIsMadeEndsItTheSameWay) {
  ChildProcess display = StartDisplay();
  ASSERT_TRUE(display.WaitForOutput("\n"))
      << "no virtual display: " << TryReadFile(folder_.Path() / "display-errors").value_or("");
  const CuttingDisplay cutting(NameOf(display));
  const std::string bus = "unix:path=" + (folder_.Path() / "no-bus").string();
  EXPECT_EXIT(
      {
        std::signal(SIGPIPE, SIG_IGN);  // as the program does
        setenv("DISPLAY", cutting.Name().c_str(), 1);
        setenv("DBUS_SESSION_BUS_ADDRESS", bus.c_str(), 1);
        setenv("SDL_AUDIODRIVER", "none", 1);
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
        void* place = ::operator new(sizeof(DesktopGame), std::align_val_t(alignof(DesktopGame)));
        std::memset(place, 0xa5, sizeof(DesktopGame));
        new (place) DesktopGame(Options{.dataFolder = data_});
      },
      testing::ExitedWithCode(1), "(^|\n)velmora: the display 127\\.0\\.0\\.1:[0-9]+ is gone\n$");
  EXPECT_TRUE(cutting.HasCut());
  EXPECT_TRUE(std::filesystem::exists(data_ / "save.db"));
  EXPECT_FALSE(std::filesystem::exists(data_ / "save.db-wal"));
}

TEST_F(ProgramTest, AFirstStartLeavesTheFirstRunStateAndASecondStartKeepsIt) {
  PrefMap expected{{"has_run", 1200},
                   {"gold_count", 0},
                   {"gems_count", 0},
                   {"version", 1},
                   {"cash_count", "10"},
                   {"start_times", 1},
                   {"lang", 7},
                   {"max_lives", 5},
                   {"current_lives", 5},
                   {"testlevel1_scale", 1},
                   {"level_star_collected_0", 1}};
  for (int booster = 0; booster < 7; ++booster) expected["booster_count_Boost" + std::to_string(booster)] = 3;

  for (const int start : {1, 2}) {
    ChildProcess game = Start(offscreen_, data_, "de");
    // The home screen has shown, and the stand-in time server has answered.
    ASSERT_TRUE(game.WaitForOutput("host setCurrentLevel 1\n")) << game.Output();
    ASSERT_TRUE(AwaitSaved("phone_net_time_delta")) << game.Output();
    ASSERT_TRUE(AwaitSaved("testlevel1_scale")) << game.Output();
    game.Signal(SIGTERM);
    ASSERT_EQ(game.Wait(), 0) << game.Output();

    PrefMap saved = Saved();
    // Measured against the stand-in time server, which tells the device's clock in whole seconds.
    const double offset = std::stod(std::get<std::string>(saved.extract("phone_net_time_delta").mapped()));
    EXPECT_TRUE(offset >= 0 && offset < 10) << offset;
    // The stand-in advert server's icon list, kept for the next start.
    EXPECT_TRUE(saved.extract("icon_ad_string_content"));
    // Drawn from the device's clock at the first start.
    if (start == 1) expected["test_paramlevel1_scale"] = saved.at("test_paramlevel1_scale");
    EXPECT_THAT(expected["test_paramlevel1_scale"], testing::AnyOf(PrefValue(1), PrefValue(2)));
    expected["start_times"] = start;
    EXPECT_EQ(saved, expected);
    EXPECT_EQ(start == 1, game.Output().find("host onEvent level1_scale_1") != std::string::npos);
  }
}

}  // namespace
