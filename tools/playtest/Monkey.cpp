#include "tools/playtest/Monkey.h"

#include <algorithm>
#include <iostream>
#include <utility>

#include "engine/draw/Camera.h"
#include "engine/math/Rng.h"
#include "foundation/Stored.h"
#include "foundation/level/LevelDataManager.h"
#include "foundation/player/BoosterType.h"
#include "foundation/player/PiggyBankModel.h"
#include "tools/playtest/Player.h"
#include "tools/playtest/Screens.h"
#include "tools/playtest/StuckWatch.h"

namespace playtest {
namespace {

constexpr int kLanguages = 27;
constexpr int kLongestHoldFrames = 100;
constexpr int kLongestPauseFrames = 30;
constexpr int kLongestWaitFrames = 500;
// Long enough for the chains to reach their end.
constexpr int kLongestRestFrames = 4000;
constexpr int kLongestPlayFrames = 3000;

// What a player holds, which nothing may take below nothing: coins, gems, lives, the piggy bank's gems and boosters.
bool IsBalance(std::string_view key) {
  return key == "gold_count" || key == "gems_count" || key == "current_lives" || key == "piggy_gems" ||
         key.starts_with("booster_count_");
}

// What a player could have reached: any level, rich or broke, lives or none, chests and piggy at any filling, and now
// and then a brand new save.
PrefMap RandomSave(Rng& rng) {
  if (rng.Range(0, 8) == 0) return {};
  const int level = rng.Range(0, 3) == 0 ? rng.Range(1, 12) : rng.Range(1, LevelDataManager::levelIndexMax + 1);
  PrefMap save{
      {"open_level_count", level},
      {stored::Key("LevelStar", level - 1), rng.Range(0, 4)},
      {stored::Key("level_star_collected_", level - 1), rng.Range(0, 2)},
      {stored::Key("level_play_times", level), rng.Range(0, 5)},
      {"lang", rng.Range(0, 3) == 0 ? rng.Range(1, kLanguages + 1) : 1},
      {"gems_count", rng.Range(0, 3) == 0 ? 0 : rng.Range(0, 3000)},
      {"gold_count", rng.Range(0, 500)},
      {"current_lives", rng.Range(0, 6)},
      {"star_chest_star_count", rng.Range(0, 21)},
      {"star_chest_index", rng.Range(0, 12)},
      {"piggy_gems", rng.Range(0, 3) == 0 ? 0 : rng.Range(0, 501)},
      {"piggy_Index", rng.Range(0, 7)},
      {"no_ads", rng.Range(0, 2)},
  };
  for (int piggy = 0; piggy < static_cast<int>(PiggyBankModel::openLevels.size()); ++piggy)
    save[stored::Key("new_piggy", piggy)] = rng.Range(0, 2);
  for (int booster = 0; booster < kBoosterCount; ++booster)
    save[stored::Key("booster_count_Boost", booster)] = rng.Range(0, 4);
  return AfterFirstStart(std::move(save));
}

class MonkeyRun {
 public:
  MonkeyRun(int seed, double minutes)
      : rng_(seed),
        framesLeft_(static_cast<int>(minutes * 60 / HeadlessRun::kFrameSeconds)),
        game_({.run = {.seed = rng_.Next(), .developerKeys = true},
               .save = RandomSave(rng_),
               .standIns = rng_.Range(0, 2) == 0}) {}

  Report Run(int seed) {
    Frame();
    while (framesLeft_ > 0 && !stuck_) {
      Act();
      NoteNegativeBalances();
      const int roll = rng_.Range(0, 40);
      Wait(roll == 0  ? rng_.Range(0, kLongestRestFrames)
           : roll < 3 ? rng_.Range(0, kLongestWaitFrames)
                      : rng_.Range(1, kLongestPauseFrames));
    }
    Report report;
    NoteNegativeBalances();
    report.Add("seed", seed)
        .AddErrors(game_)
        .AddFlag("stuck", stuck_)
        .Add("panels", panels_)
        .Add("negative", negative_);
    report.FailIf(stuck_ || !negative_.empty());
    return report;
  }

 private:
  void Act() {
    const int roll = rng_.Range(0, 100);
    if (roll < 40) {
      Tap(Target());
    } else if (roll < 52) {
      DoubleTap(Target());
    } else if (roll < 64) {
      Hold(Target());
    } else if (roll < 70) {
      // Down and up within one step.
      const Vec2 point = Target();
      game_.Press(point);
      game_.Release(point);
      Frame();
    } else if (roll < 76) {
      // The developer's keys are on: they win levels, open more, wipe the save, add gems and move the clock.
      game_.PressKey(static_cast<Key>(rng_.Range(0, static_cast<int>(Key::F10) + 1)));
      Frame();
    } else if (roll < 94) {
      SendSomeMessage();
      Frame();
    } else if (roll < 99) {
      PlayWell(rng_.Range(1, kLongestPlayFrames));
    } else {
      // The phone ends the game, as it may at any moment.
      game_.Restart();
      Frame();
    }
  }

  // Mostly one of the buttons that can be seen in front, now and then one that something may hide, or anywhere. On the
  // home screen it likes the play button best.
  Vec2 Target() {
    const int roll = rng_.Range(0, 10);
    std::vector<Ref<Button>> buttons;
    if (const Ref<Button> play = ButtonNamed("Play"); play && roll < 3) {
      buttons = {play};
    } else if (roll < 6) {
      buttons = ShownInFront<Button>();
    } else if (roll < 8) {
      Scene::Root().CollectActive(buttons);
    }
    if (buttons.empty()) return {rng_.Between(0, kScreenSize.x), rng_.Between(0, kScreenSize.y)};
    return Camera::WorldToScreen(buttons[rng_.Range(0, static_cast<int>(buttons.size()))]->GetObject().Position());
  }

  void Tap(Vec2 point) {
    game_.Press(point);
    Frame();
    game_.Release(point);
    Frame();
  }

  void DoubleTap(Vec2 point) {
    for (int tap = 0; tap < 2; ++tap) {
      game_.Press(point);
      game_.Release(point);
      Frame();
    }
  }

  // Presses and drags about, as when aiming.
  void Hold(Vec2 point) {
    game_.Press(point);
    for (int frames = rng_.Range(1, kLongestHoldFrames); frames > 0; --frames) {
      point += Vec2(rng_.Between(-20, 20), rng_.Between(-20, 20));
      game_.Move(point);
      Frame();
    }
    game_.Release(point);
    Frame();
  }

  // Any message the host sends, with an argument that is sometimes sense and sometimes not.
  void SendSomeMessage() {
    constexpr std::string_view kMethods[] = {
        "NotifyVideoReady", "NotifyVideoWatched",    "NotifyItemBought",        "NotifyShareCompleted",
        "NotifyOnResume",   "NotifyOfferwallStatus", "NotifyOfferwallCoinsGot", "NotifyShowOurBigAd",
    };
    const std::string_view method = kMethods[rng_.Range(0, std::size(kMethods))];
    const int roll = rng_.Range(0, 10);
    std::string argument = roll == 0 ? "" : roll == 1 ? "nonsense" : std::to_string(rng_.Range(-1, 17));
    if (method == "NotifyOnResume" && roll > 1) argument = std::to_string(rng_.Range(0, 200'000));
    game_.SendHostMessage(std::string(method), argument);
  }

  // Plays the level as a good player would for a while, so that some levels are won.
  void PlayWell(int frames) {
    for (; frames > 0 && !stuck_ && Scene::Name() == "Level"; --frames) {
      player_.Act(game_);
      Frame();
    }
  }

  // Each balance the save has held below nothing, named once.
  void NoteNegativeBalances() {
    for (const auto& [key, value] : game_.Saved()) {
      const auto* number = std::get_if<std::int64_t>(&value);
      if (IsBalance(key) && number && *number < 0 && std::ranges::find(negative_, key) == negative_.end()) {
        std::cerr << key << " fell to " << *number << '\n';
        negative_.push_back(key);
      }
    }
  }

  void Wait(int frames) {
    for (; frames > 0 && framesLeft_ > 0 && !stuck_; --frames) Frame();
  }

  void Frame() {
    game_.Step();
    --framesLeft_;
    if (game_.QuitRequested()) {
      game_.Restart();
      game_.Step();
    }
    const std::string top = TopPanel();
    if (!top.empty() && std::ranges::find(panels_, top) == panels_.end()) panels_.push_back(top);
    if (!stuck_ && watch_.IsStuck()) {
      stuck_ = true;
      std::cerr << "stuck in " << Scene::Name() << " under \"" << top << "\"\n";
    }
  }

  Rng rng_;
  int framesLeft_;
  HeadlessGame game_;
  Player player_{Skill::Skilled, rng_.Next()};
  StuckWatch watch_;
  std::vector<std::string> panels_;
  std::vector<std::string> negative_;
  bool stuck_ = false;
};

}  // namespace

Report Monkey(int seed, double minutes) { return MonkeyRun(seed, minutes).Run(seed); }

}  // namespace playtest
