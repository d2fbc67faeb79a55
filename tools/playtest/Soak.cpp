/*
 * Plays one level from a seed, with random elements written into its file. Soak swaps the file's
 * text before the level is entered, then hands Meddle to PlayLevel to disturb the game while the
 * player plays. After each stretch it checks the chains, and a loss is continued at most twice and
 * then given up. The level, the elements, the player's seed and the meddling all draw from one
 * generator in turn, so an added or moved draw changes what a seed plays.
 */
#include "tools/playtest/Soak.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "engine/core/Guard.h"
#include "foundation/level/LevelDataManager.h"
#include "foundation/level/LevelFile.h"
#include "gameplay/chain/MainStart.h"
#include "gameplay/controller/ControlOfPl.h"
#include "tools/playtest/LevelPlay.h"
#include "tools/playtest/Screens.h"

namespace playtest {
namespace {

// About one call of Meddle in so many uses a booster; the next constant sets the same for pauses.
constexpr int kFramesABooster = 250;
constexpr int kFramesAPause = 1500;
constexpr int kMostContinues = 2;
constexpr double kPanelSettles = 0.5;
constexpr double kContinueLasts = 0.4;

std::string List(int count, const std::function<int()>& item) {
  std::string list;
  // Calls item anew for each entry, so a random one gives a different number each time.
  for (int i = 0; i < count; ++i) list += (i == 0 ? "" : ",") + std::to_string(item());
  return list;
}

// Elements that, put in front of a level file's own, take their place.
std::string WildElements(Rng& rng) {
  std::ostringstream xml;
  const auto add = [&xml](const std::string& name, const auto& value) {
    xml << '<' << name << '>' << value << "</" << name << '>';
  };
  // The value is drawn before the choice to drop it to 0, so both draws are used up either way.
  const auto sometimes = [&rng](int value) { return rng.Range(0, 2) == 0 ? value : 0; };
  // One number for both chains and for the lists below, which need an entry for each ball.
  const int balls = rng.Range(3, 90);
  for (const std::string chain : {"1", "2"}) {
    add("BallCount" + chain, balls);
    add("ColorCount" + chain, rng.Range(1, 7));
    add("StartBallCount" + chain, rng.Range(0, 30));
    add("Speed" + chain, rng.Between(0.05f, 0.3f));
  }
  for (const std::string rate : {"IceRate", "WebRate", "StoneRate", "BurnRate"}) add(rate, sometimes(rng.Range(5, 40)));
  add("IceLayers", rng.Range(1, 4));
  // `some` is drawn once, when the lambda is made. So a level has either no birds at all or birds
  // scattered along the list.
  add("BirdData", List(balls + 3, [&, some = sometimes(1)] { return rng.Range(0, 8) == 0 ? some : 0; }));
  add("KeyLockData", List(balls, [&] { return rng.Range(0, 6) == 0 ? rng.Range(1, 3) : 0; }));
  // Only a script can mix stones with burn balls and ice with webs.
  const auto scriptedBall = [&] {
    // The hundreds hold the overlay and the rest the ball: 212 is overlay 2 on ball 12.
    const int overlay = rng.Range(0, 4) == 0 ? 100 * rng.Range(1, 4) : 0;
    return overlay + rng.Range(0, 20);
  };
  // When left empty, the element still takes the place of the file's own.
  add("LevelData", sometimes(1) != 0 ? List(balls, scriptedBall) : "");
  return xml.str();
}

void CheckChains() {
  Guard(Scene::Root(), [] {
    for (const Ref<MainStart> chain : ControlOfPl::Instance()->SetOfLines) {
      for (const Ref<BallControl> ball : chain->Balls()) {
        // A ball must stand exactly once in its chain's list, and its msScript must point back to
        // that chain.
        if (std::ranges::count(chain->Balls(), ball) != 1 || ball->msScript != chain)
          throw std::logic_error("a chain's list is wrong");
      }
    }
  });
}

void Meddle(HeadlessGame& game, Rng& rng) {
  // The player dismisses lessons itself.
  if (IsLessonShown()) return;
  if (TopPanel() == "UIPaused") {
    // While paused, nothing but resuming is tried, on about one call in 50.
    if (rng.Range(0, 50) == 0) TapOn(game, ButtonSaying(TextId::Resume)->GetObject());
  } else if (rng.Range(0, kFramesAPause) == 0) {
    TapOn(game, ButtonNamed("Pause")->GetObject());
  } else if (rng.Range(0, kFramesABooster) == 0 && ControlOfPl::Instance()->IsInPlay()) {
    ControlOfPl::Instance()->UseBooster(static_cast<BoosterType>(rng.Range(0, kBoosterCount)));
    // Checked at once, so that a broken list can be tied to the booster just used.
    CheckChains();
  }
}

// What of the mix came into play, told by the sounds it made.
std::vector<std::string> Seen(const HeadlessGame& game) {
  // The report keeps this order and names a sound once, however often it played.
  constexpr std::string_view kSounds[] = {"bomb",
                                          "save_bird",
                                          "unlock",
                                          "web_break",
                                          "ice_break",
                                          "balls_move",
                                          "get_bonus",
                                          "hit_chest",
                                          "remove_one",
                                          "bonus_fire_ball",
                                          "bonus_Destroy_color",
                                          "bonus_change_speed",
                                          "collision_in_line"};
  std::vector<std::string> seen;
  for (const std::string_view sound : kSounds) {
    if (game.audio.Played("Sound/" + std::string(sound)) > 0) seen.emplace_back(sound);
  }
  return seen;
}

bool Continue(HeadlessGame& game) {
  TapOn(game, ButtonSaying(TextId::PlayOn)->GetObject());
  game.RunFor(kContinueLasts);
  // False if the offer is still up, or up again, after this short run: the continue did not last.
  return TopPanel() != "UIAddMovesAndBoosters";
}

bool GiveUp(HeadlessGame& game) {
  // It takes two taps, and the button is looked for afresh before each.
  for (int tap = 0; tap < 2; ++tap) TapOn(game, ButtonSaying(TextId::GiveUp)->GetObject());
  return game.RunUntil([] { return TopPanel() == "UIFailed"; }, 60);
}

}  // namespace

Report Soak(int seed) {
  Rng rng(seed);
  const int level = rng.Range(1, LevelDataManager::levelIndexMax);
  HeadlessGame game({.run = {.seed = rng.Next()},
                     .save = SaveAtLevel(level, AfterFirstStart({{"gems_count", 1000}})),
                     .standIns = false});
  const std::string file = "Map/level" + LevelDigits(level) + ".xml";
  std::string xml = game.files.ReadResource(file).value();
  // Goes right behind the first tag's end, ahead of the file's own elements. It must be in place
  // before EnterLevel below.
  game.files.replacedResources[file] = xml.insert(xml.find('>') + 1, WildElements(rng));

  Player player(seed % 2 == 1 ? Skill::Skilled : Skill::Random, rng.Next());
  LevelResult result;
  // If the level cannot be entered, the loop is skipped and the result keeps its defaults.
  // Otherwise a loss at 2 and at 1 is continued, and one at 0 is given up, so there are at most
  // three stretches.
  for (int continues = EnterLevel(game) ? kMostContinues : -1; continues >= 0; --continues) {
    result = PlayLevel(game, player, [&] { Meddle(game, rng); });
    CheckChains();
    if (result.outcome != Outcome::Lost) break;
    // Lets the panel come up before its buttons are looked for.
    game.RunFor(kPanelSettles);
    if (continues > 0 ? Continue(game) : GiveUp(game)) continue;
    result.outcome = Outcome::Stuck;
    break;
  }
  Report report = ReportOn(game, level, seed, result);
  return report.Add("chains", static_cast<int>(ControlOfPl::Instance()->SetOfLines.size())).Add("seen", Seen(game));
}

}  // namespace playtest
