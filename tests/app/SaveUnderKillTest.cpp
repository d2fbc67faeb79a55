// The save under SIGKILL. A child process plays the whole game over one data folder, buying every store item through
// the host stand-in's answers, filling and buying the piggy and claiming the daily reward and the chests, while this
// process kills it at random moments. After every kill the save must open undamaged, and its economy must stand exactly
// where the child's last finished step left it, or where the step under way would leave it: never half of a step, never
// one twice. VELMORA_KILLS sets the number of kills (10 by default).

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "app/HeadlessGame.h"
#include "engine/services/Prefs.h"
#include "foundation/host/SystemPorting.h"
#include "foundation/level/LevelDataManager.h"
#include "foundation/player/BoosterType.h"
#include "foundation/player/DailyLoginMode.h"
#include "foundation/player/LevelChestModel.h"
#include "foundation/player/PiggyBankModel.h"
#include "foundation/player/StarChestModel.h"
#include "foundation/time/TimeManager.h"
#include "platform/headless/RecordingSystem.h"
#include "platform/store/SqliteStore.h"
#include "tests/support/Folders.h"
#include "tools/playtest/Screens.h"
#include "ui/manager/UIManager.h"
#include "ui/rewards/UIChestOpen.h"
#include "ui/rewards/UIDailyLogin.h"
#include "ui/shop/UIStore.h"

namespace {

using namespace std::chrono_literals;

// The chest of level 170, the last with one. The save opens every level up to it.
constexpr int kLastLevelChest = 17;

// What the steps change, and nothing that moves by itself with time.
const std::vector<std::string> kEconomy = [] {
  std::vector<std::string> keys{"gems_count",  "gold_count",       "points_count",          "piggy_gems",
                                "piggy_Index", "star_chest_index", "star_chest_star_count", "daily_login_bonus_index"};
  for (int booster = 0; booster < kBoosterCount; ++booster) {
    keys.push_back("booster_count_Boost" + std::to_string(booster));
  }
  for (int chest = 1; chest <= kLastLevelChest; ++chest) keys.push_back("level_chest_opened_" + std::to_string(chest));
  return keys;
}();

using Economy = std::map<std::string, std::int64_t>;

std::string Describe(const Economy& economy) {
  std::string text;
  for (const auto& [key, value] : economy) text += key + "=" + std::to_string(value) + " ";
  return text;
}

Economy EconomyIn(const PrefMap& save) {
  Economy economy;
  for (const std::string& key : kEconomy) {
    const auto found = save.find(key);
    const std::int64_t* number = found == save.end() ? nullptr : std::get_if<std::int64_t>(&found->second);
    economy[key] = number ? *number : 0;
  }
  return economy;
}

// As the game sees it now, committed or not.
Economy EconomyInMemory() {
  Economy economy;
  for (const std::string& key : kEconomy) economy[key] = Prefs::GetInt(key);
  return economy;
}

// The child's side: it reports on the pipe and never returns.
class Player {
 public:
  Player(const std::filesystem::path& folder, int pipe, unsigned seed)
      : game_({.dataFolder = folder}), pipe_(pipe), dice_(seed) {}

  [[noreturn]] void Play() {
    game_.Step();
    settled_ = EconomyInMemory();
    Say("start", EconomyIn(game_.Saved()));
    if (!game_.RunUntil([] { return DailyLoginMode::Instance().IsValid(); })) Fail("the time never came");
    while (true) {
      UIManager::Instance().CleanUp();
      game_.Step();
      // A change between the steps would be one that no step accounts for, such as a reward landing late.
      if (EconomyInMemory() != settled_) Fail("between the steps the economy became " + Describe(EconomyInMemory()));
      switch (std::uniform_int_distribution(0, 5)(dice_)) {
        case 0:
        case 1:
          BuyStoreItem();
          break;
        case 2:
          BuyPiggy();
          break;
        case 3:
          ClaimDailyReward();
          break;
        case 4:
          OpenLevelChest();
          break;
        default:
          OpenStarChest();
      }
      if (game_.ErrorCount() > 0) Fail("an engine error");
    }
  }

 private:
  void BuyStoreItem() {
    const int item = std::uniform_int_distribution(1, UIStore::kItems)(dice_);
    Economy after = EconomyInMemory();
    after["gems_count"] += UIStore::GemsCount.at(item - 1);
    Begin("store-item", after);
    SystemPorting::BuyItem(static_cast<InAppPurchaseItem>(item));
    Finish(after);
  }

  // Until the last has been bought; then a store item.
  void BuyPiggy() {
    PiggyBankModel& piggy = PiggyBankModel::Instance();
    if (piggy.PiggyIndex() >= static_cast<int>(PiggyBankModel::openLevels.size())) return BuyStoreItem();
    if (piggy.CurrentGems() <= PiggyBankModel::minBuyGems) {
      Economy filled = EconomyInMemory();
      filled["piggy_gems"] = PiggyBankModel::maxGems;
      Begin("piggy-filling", filled);
      piggy.SetCurrentGems(PiggyBankModel::maxGems);
      Finish(filled);
      return;
    }
    Economy after = EconomyInMemory();
    after["gems_count"] += after["piggy_gems"];
    after["piggy_gems"] = 0;
    after["piggy_Index"] += 1;
    Begin("piggy", after);
    SystemPorting::BuyItem(InAppPurchaseItem::piggyBank);
    Finish(after);
  }

  // On the first day on the game clock that has a reward due, the claim button of the open panel. Earlier runs may
  // have claimed far ahead of the clock.
  void ClaimDailyReward() {
    DateTime& clock = TimeManager::Instance()->dateTime;
    constexpr int kLongestWait = 100'000;
    for (int day = 0; DailyLoginMode::Instance().GetNextBonusTime() != 0; ++day) {
      if (day == kLongestWait) Fail("no reward is ever due");
      clock = clock.AddSeconds(DateTime::kSecondsPerDay);
    }
    ClaimAtOnce("daily-reward", OpenPanel<UIDailyLogin>(UIPanelType::UIDailyLogin));
  }

  // The next one not yet opened; a store item once all are.
  void OpenLevelChest() {
    int chest = 1;
    while (chest <= kLastLevelChest && LevelChestModel::Instance().IsOpened(chest)) ++chest;
    if (chest > kLastLevelChest) return BuyStoreItem();
    LevelDataManager::Instance().SetCurrentLevel(chest * LevelChestModel::kLevelsPerChest);
    UIChestOpen::chestType = UIChestOpen::kLevelChest;
    ClaimAtOnce("level-chest", OpenPanel<UIChestOpen>(UIPanelType::UIChestOpen));
  }

  // Filled first, when it is not full. Its gems fly for a while after the claim, and they land in the frame that
  // credits them and empties the chest.
  void OpenStarChest() {
    StarChestModel& chest = StarChestModel::Instance();
    if (chest.GetStarCount() < StarChestModel::MAX_STARS) {
      Economy full = EconomyInMemory();
      full["star_chest_star_count"] = StarChestModel::MAX_STARS;
      Begin("star-chest-filling", full);
      while (chest.GetStarCount() < StarChestModel::MAX_STARS) chest.AddOneStar();
      Finish(full);
      return;
    }
    UIChestOpen::chestType = UIChestOpen::kStarChest;
    UIChestOpen& panel = OpenPanel<UIChestOpen>(UIPanelType::UIChestOpen);
    std::optional<Economy> after;
    const Subscription emptied = chest.actionChestChanged.Subscribe([&] {
      after = EconomyInMemory();
      Begin("star-chest", *after);
    });
    panel.OnButtonClaimTaped();
    if (!game_.RunUntil([&] { return after.has_value(); }, 5)) Fail("the star chest never paid");
    Finish(*after);
  }

  // A claim that pays in the tap itself; the store has it at the end of the next frame.
  template <typename Panel>
  void ClaimAtOnce(const std::string& step, Panel& panel) {
    const Economy before = EconomyInMemory();
    panel.OnButtonClaimTaped();
    const Economy after = EconomyInMemory();
    if (after == before) Fail("the " + step + " paid nothing");
    Begin(step, after);
    Finish(after);
  }

  template <typename Panel>
  Panel& OpenPanel(UIPanelType type) {
    UIManager::Instance().OpenPanel(type);
    game_.Step();
    return UIManager::Instance().GetPanel(type)->GetObject().Get<Panel>();
  }

  void Begin(const std::string& step, const Economy& after) {
    step_ = step;
    Say("begin:" + step_, after);
  }

  // Runs until the game holds what the step should leave, and the store has it too.
  void Finish(const Economy& after) {
    if (!game_.RunUntil([&] { return EconomyInMemory() == after; }, 5)) {
      Fail("the step left " + Describe(EconomyInMemory()) + "instead of " + Describe(after));
    }
    game_.Step();
    settled_ = after;
    Say("done:" + step_, EconomyIn(game_.Saved()));
  }

  void Say(const std::string& what, const Economy& economy) {
    const std::string line = what + " " + Describe(economy) + "\n";
    if (write(pipe_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) _exit(4);
  }

  [[noreturn]] void Fail(const std::string& why) {
    const std::string line = "fail " + why + "\n";
    (void)!write(pipe_, line.data(), line.size());
    _exit(3);
  }

  HeadlessGame game_;
  Economy settled_;
  std::string step_;
  int pipe_;
  std::mt19937 dice_;
};

struct Round {
  int status = 0;
  std::vector<std::string> lines;
};

// Runs a child for `life`, kills it, and returns what it said.
Round PlayAndKill(const std::filesystem::path& folder, std::chrono::microseconds life, unsigned seed) {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("no pipe");
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    try {
      Player(folder, ends[1], seed).Play();
    } catch (const std::exception& error) {
      const std::string line = std::string("fail ") + error.what() + "\n";
      (void)!write(ends[1], line.data(), line.size());
    }
    _exit(3);
  }
  close(ends[1]);
  std::this_thread::sleep_for(life);
  kill(child, SIGKILL);
  Round round;
  std::string said;
  char buffer[4096];
  for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) > 0;) said.append(buffer, got);
  close(ends[0]);
  waitpid(child, &round.status, 0);
  std::istringstream lines(said);
  for (std::string line; std::getline(lines, line);) round.lines.push_back(line);
  return round;
}

int Kills() {
  const char* set = std::getenv("VELMORA_KILLS");
  return set ? std::atoi(set) : 10;
}

TEST(SaveUnderKill, NoStepIsHalfDoneOrDoneTwice) {
  const TemporaryFolder folder;
  // Of a player who has run the game before, so that the first start sets nothing up.
  const PrefMap save =
      playtest::SaveAtLevel(LevelDataManager::levelIndexMax - 1, {{"has_run", 1200}, {"gems_count", 50}});
  {
    RecordingSystem system;
    SqliteStore(folder.Path(), system).Commit({.writes = save});
  }
  std::mt19937 dice(2024);
  const auto economyOf = [](const std::string& line) { return line.substr(line.find(' ') + 1); };
  std::string stored = Describe(EconomyIn(save));
  std::map<std::string, int> steps;
  int undone = 0, finished = 0;
  const int kills = Kills();
  for (int kill = 0; kill < kills; ++kill) {
    const auto life = std::chrono::microseconds(std::uniform_int_distribution(100'000, 1'500'000)(dice));
    const Round round = PlayAndKill(folder.Path(), life, dice());
    SCOPED_TRACE("kill " + std::to_string(kill) + " after " + std::to_string(life.count() / 1000) + " ms");
    ASSERT_TRUE(WIFSIGNALED(round.status) && WTERMSIG(round.status) == SIGKILL)
        << (round.lines.empty() ? "silent" : round.lines.back());

    // The child starts on what the last kill left.
    std::string done = stored, begun;
    for (const std::string& line : round.lines) {
      ASSERT_FALSE(line.starts_with("fail")) << line;
      if (line.starts_with("start")) {
        ASSERT_EQ(economyOf(line), stored);
      }
      if (line.starts_with("begin")) begun = economyOf(line);
      if (line.starts_with("done")) {
        done = economyOf(line);
        begun.clear();
        ++steps[line.substr(line.find(':') + 1, line.find(' ') - line.find(':') - 1)];
      }
    }

    RecordingSystem system;
    stored = Describe(EconomyIn(SqliteStore(folder.Path(), system).Load()));
    EXPECT_TRUE(system.log.empty()) << system.log.front();
    ASSERT_FALSE(std::filesystem::exists(folder.Path() / "save.damaged-1.db"));
    if (!begun.empty() && stored == begun) {
      ++finished;
      continue;
    }
    ASSERT_EQ(stored, done) << "with a step under way that would leave " << begun;
    if (!begun.empty()) ++undone;
  }
  std::printf("%d kills; of those in the middle of a step, %d left it done and %d undone. Steps reported done:", kills,
              finished, undone);
  for (const auto& [step, count] : steps) std::printf(" %s %d", step.c_str(), count);
  std::printf("\n");
}

}  // namespace
