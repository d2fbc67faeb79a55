/*
 * Plays one level frame by frame and turns the result into a report line. A first attempt builds
 * its own save, game and player, enters the level, plays it and reports.
 */
#include "tools/playtest/LevelPlay.h"

#include "foundation/level/LevelDataManager.h"
#include "tools/playtest/Screens.h"
#include "tools/playtest/StuckWatch.h"
#include "ui/level/StarProgress.h"

namespace playtest {

LevelResult PlayLevel(HeadlessGame& game, Player& player, const std::function<void()>& meddle) {
  StuckWatch watch;
  // Stuck stands until a panel settles the outcome, so it also covers leaving the scene and
  // running out of time.
  Outcome outcome = Outcome::Stuck;
  while (outcome == Outcome::Stuck && Scene::Name() == "Level" && !watch.IsStuck()) {
    if (meddle) meddle();
    player.Act(game);
    game.Step();
    const std::string top = TopPanel();
    if (top == "UIComplete") outcome = Outcome::Won;
    if (top == "UIAddMovesAndBoosters") outcome = Outcome::Lost;
  }
  return {outcome, outcome == Outcome::Won ? *StarProgress::starCount : 0, LevelDataManager::Instance().CurrentScore(),
          watch.PlayedSeconds()};
}

Report PlayFirstAttempt(int level, int seed, Skill skill) {
  // Seed 3 on level 12 gives 3012. The player gets the complement, so that it and the game start
  // from different seeds.
  const std::uint64_t levelSeed = static_cast<std::uint64_t>(seed) * 1000 + level;
  // Odd and even seeds fall into the two groups of the first level's test of ball sizes.
  const PrefMap save = SaveAtLevel(level, {{"test_paramlevel1_scale", 1 + seed % 2}});
  HeadlessGame game({.run = {.seed = levelSeed}, .save = save, .standIns = false});
  Player player(skill, ~levelSeed);
  // A level that can't be entered reports the default result, which is stuck and therefore fails.
  return ReportOn(game, level, seed, EnterLevel(game) ? PlayLevel(game, player) : LevelResult());
}

Report ReportOn(const HeadlessGame& game, int level, int seed, const LevelResult& result) {
  constexpr std::string_view kOutcomes[] = {"won", "lost", "stuck"};
  Report report;
  report.Add("level", level).Add("seed", seed).Add("outcome", kOutcomes[static_cast<int>(result.outcome)]);
  report.Add("stars", result.stars).Add("score", result.score).Add("seconds", result.seconds).AddErrors(game);
  // A loss is a proper end; only a stuck game fails.
  report.FailIf(result.outcome == Outcome::Stuck);
  return report;
}

}  // namespace playtest
