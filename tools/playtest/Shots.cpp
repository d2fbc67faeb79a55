/*
 * Walks the game to one screen after another and photographs each. Shots lists the pictures, each
 * with a save to start from and a function that leads from there to the screen. These functions
 * are put together from small steps that wait, act and tell whether that worked, so && ends a walk
 * at the first step that fails. TakeShots starts a new game for each picture, checks what was
 * drawn and sums up the counts in one report.
 */
#include "tools/playtest/Shots.h"

#include <algorithm>
#include <functional>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "crosspromo/AdManager.h"
#include "engine/draw/DrawList.h"
#include "foundation/player/DailyLoginMode.h"
#include "gameplay/controller/ControlOfPl.h"
#include "texts/TextGrids.h"
#include "tools/playtest/Screens.h"
#include "ui/level/UIAddMovesAndBoosters.h"
#include "ui/manager/UIManager.h"

namespace playtest {
namespace {

// Long enough for any open clip and the mask's fade.
constexpr double kSettle = 1.2;
// For each single wait, not for the whole way to a picture.
constexpr double kPatience = 30;
// An idle player loses any level within this much game time.
constexpr double kLossPatience = 900;

// How a picture is reached from its save. Whether it was.
using Reach = std::function<bool(HeadlessGame&)>;

// The name becomes the file's name, so it must be unique. A set standIns is passed to the game;
// the adverts need it, and so do the pictures that go through DailyOffered.
struct Shot {
  std::string name;
  PrefMap save;
  Reach reach;
  bool standIns = false;
};

// Always true, so that it can stand in a chain of && steps.
bool Settled(HeadlessGame& game) {
  game.RunFor(kSettle);
  return true;
}

// An empty name waits until no panel is open, as that is what TopPanel then returns. The settling
// comes after the panel is found, so its opening clip is over when the next step or the picture
// follows.
bool AwaitPanel(HeadlessGame& game, std::string_view name, double patience = kPatience) {
  return game.RunUntil([name] { return TopPanel() == name; }, patience) && Settled(game);
}

// Waits for the button, which may still be on its way.
bool TapNamed(HeadlessGame& game, std::string_view name) {
  // A wait that runs out must return here, since the next line uses the button without a check.
  if (!game.RunUntil([name] { return static_cast<bool>(ButtonNamed(name)); }, kPatience)) return false;
  TapOn(game, ButtonNamed(name)->GetObject());
  return true;
}

bool TapSaying(HeadlessGame& game, TextId caption) {
  // The same as in TapNamed, but by caption, for buttons that are told apart by their words.
  if (!game.RunUntil([caption] { return static_cast<bool>(ButtonSaying(caption)); }, kPatience)) return false;
  TapOn(game, ButtonSaying(caption)->GetObject());
  return true;
}

bool InLevel(HeadlessGame& game) {
  // Tests the instance first, as the scene may be up before there is a controller. The level
  // counts as reached only when a ball can be thrown, not when the scene has loaded.
  const auto rolledIn = [] { return ControlOfPl::Instance() && ControlOfPl::Instance()->isUserCanThrowBall; };
  return EnterLevel(game) && game.RunUntil(rolledIn, kPatience);
}

// Throws no ball; it lets the level run until the game offers to go on.
bool Lost(HeadlessGame& game) { return InLevel(game) && AwaitPanel(game, "UIAddMovesAndBoosters", kLossPatience); }

bool Paused(HeadlessGame& game) { return InLevel(game) && TapNamed(game, "Pause"); }

// From the pause panel, which costs a life.
bool GaveUp(HeadlessGame& game) {
  // The Menu button is looked for only after UIPaused has come up and settled, because the search
  // covers just the front panel.
  return Paused(game) && AwaitPanel(game, "UIPaused") && TapSaying(game, TextId::Menu);
}

// At once, by the developers' key.
bool Won(HeadlessGame& game) {
  if (!InLevel(game)) return false;
  // This relies on TakeShots starting its games with developerKeys on.
  game.PressKey(Key::P);
  return true;
}

// Taps the button of the settings panel that says `caption`.
Reach FromSettings(TextId caption) {
  // The caption is copied into the function, which runs long after FromSettings has returned.
  return [caption](HeadlessGame& game) {
    return TapNamed(game, "Settings") && AwaitPanel(game, "UISetting") && TapSaying(game, caption);
  };
}

// The home screen as it is on a second arrival, when the network time has come and the daily reward is offered.
bool DailyOffered(HeadlessGame& game) {
  // Makes the second arrival by a round trip: wait for the login mode to become valid, enter a
  // level, give it up, close the failure panel and come back to the menu. The wait comes first, as
  // the offer depends on it. The trip costs one of the three lives in Seasoned.
  return game.RunUntil([] { return DailyLoginMode::Instance().IsValid(); }, kPatience) && TapNamed(game, "Play") &&
         GaveUp(game) && AwaitPanel(game, "UIFailed") && TapNamed(game, "Close") &&
         game.RunUntil([] { return Scene::Name() == "Menu"; }, kPatience) && AwaitPanel(game, "UIDailyLogin");
}

Reach Panel(std::string_view name, std::function<bool(HeadlessGame&)> steps) {
  // Adds the wait for the panel to any steps, so the steps need only set it off. The function
  // keeps `name` as a view, so its text must outlive the function; the callers here pass literals.
  return [name, steps = std::move(steps)](HeadlessGame& game) { return steps(game) && AwaitPanel(game, name); };
}

Reach TapForPanel(std::string_view button, std::string_view name) {
  // The button's name is held as a view too, under the same rule.
  return Panel(name, [button](HeadlessGame& game) { return TapNamed(game, button); });
}

Reach HomeScreen() {
  return [](HeadlessGame& game) {
    // The last test comes after the settling, so a panel that pops up on arrival makes the picture
    // fail instead of covering the home screen.
    return game.RunUntil([] { return Scene::Name() == "Menu"; }, kPatience) && Settled(game) && TopPanel().empty();
  };
}

// The stand-in advert server's games have all come.
bool AdvertsLoaded(HeadlessGame& game) {
  return game.RunUntil([] { return *AdManager::isMoreGamesLoaded; }, kPatience);
}

// With the stand-in advert server, on a save that has all its feeds due and no pop-up on arrival.
Shot Advert(std::string name, std::string_view panel, std::function<bool(HeadlessGame&)> steps) {
  // The adverts are awaited before the steps, so that they are already there when the steps open a
  // panel.
  const Reach reach = [steps = std::move(steps)](HeadlessGame& game) { return AdvertsLoaded(game) && steps(game); };
  // Without a panel name there is nothing more to wait for, so the steps must judge the screen
  // themselves, as Menu-adverts does. The last value switches standIns on.
  return {std::move(name), SaveAtLevel(5), panel.empty() ? reach : Panel(panel, reach), true};
}

// A player well on, with everything on offer: both chests, a piggy for sale, boosters of most kinds.
PrefMap Seasoned(PrefMap more = {}) {
  // A key that the caller has set keeps its value, as insert does not overwrite.
  more.insert({{"gems_count", 2480},
               {"gold_count", 12600},
               {"current_lives", 3},
               {"piggy_gems", 320},
               {"star_chest_star_count", 20},
               {"booster_count_Boost0", 0},
               {"booster_count_Boost1", 2},
               {"booster_count_Boost2", 1},
               {"booster_count_Boost3", 0},
               {"booster_count_Boost4", 5},
               {"booster_count_Boost5", 3},
               {"booster_count_Boost6", 1}});
  return SaveAtLevel(40, AfterFirstStart(std::move(more)));
}

// Neither chest due: their medallions explain them.
PrefMap Between() { return SaveAtLevel(43, {{"star_chest_star_count", 7}, {"piggy_gems", 120}}); }

std::vector<Shot> Shots() {
  // The level to start in and the picture's name. The walk waits for a lesson but does not check
  // which one, so the level number alone decides what the picture shows.
  constexpr std::pair<int, std::string_view> kLessons[] = {
      {1, "Level1Match3"},      {2, "Level2ExchangeBall"}, {3, "Level3DiscardBall"}, {4, "Level4IceBall"},
      {10, "Level10StoneBall"}, {15, "Level15WebBall"},    {26, "Level26KeyLock"},   {31, "Level31Burn"},
  };
  // Menu-first has an empty save, so the game sets up its first run. Menu goes through the daily
  // reward, closes it and then waits for the empty name, that is, until no panel is left.
  std::vector<Shot> shots{
      {"Menu-first", {}, HomeScreen()},
      {"Menu", Seasoned(),
       [](HeadlessGame& game) { return DailyOffered(game) && TapNamed(game, "Close") && AwaitPanel(game, ""); }, true},
      {"Level", Seasoned(), [](HeadlessGame& game) { return InLevel(game) && Settled(game); }},
  };
  for (const auto& [level, lesson] : kLessons) {
    shots.push_back({std::string(lesson), SaveAtLevel(level), [](HeadlessGame& game) {
                       return InLevel(game) && game.RunUntil(IsLessonShown, kPatience) && Settled(game);
                     }});
  }
  // A picture has its panel's name, with a suffix such as -star where one panel is taken twice;
  // without it the second file would overwrite the first.
  const std::vector<Shot> panels{
      {"UIStore", Seasoned(), TapForPanel("Coins", "UIStore")},
      {"UIPurchaseSuccessful", Seasoned(),
       Panel("UIPurchaseSuccessful",
             [](HeadlessGame& game) {
               // The message sets the panel off without a tap, and Panel then waits for it.
               game.SendHostMessage("NotifyItemBought", "9");
               return true;
             })},
      {"UISuccessful", Seasoned(),
       Panel("UISuccessful",
             [](HeadlessGame& game) {
               // Coins1 is a button within the store, so the store must be in front before it can
               // be found.
               return TapNamed(game, "Coins") && AwaitPanel(game, "UIStore") && TapNamed(game, "Coins1");
             })},
      {"UITips", SaveAtLevel(173), TapForPanel("Play", "UITips")},
      {"UILives", Seasoned(), TapForPanel("Lives", "UILives")},
      {"UIPiggyBank", Seasoned(), TapForPanel("Piggy", "UIPiggyBank")},
      {"UIStarChestInfo", Between(), TapForPanel("StarChest", "UIStarChestInfo")},
      {"UILevelChestInfo", Between(), TapForPanel("LevelChest", "UILevelChestInfo")},
      {"UIChestOpen", Seasoned(),
       Panel("UIChestOpen",
             [](HeadlessGame& game) {
               // Goes one step further than the star chest below: it taps Open and waits for
               // Claim, while the other stops as soon as Open is there. So the two pictures show
               // the panel in different states.
               return TapNamed(game, "OpenLevelChest") && TapSaying(game, TextId::Open) &&
                      game.RunUntil([] { return static_cast<bool>(ButtonSaying(TextId::Claim)); }, kPatience);
             })},
      {"UIChestOpen-star", Seasoned(),
       Panel("UIChestOpen",
             [](HeadlessGame& game) {
               return TapNamed(game, "OpenStarChest") &&
                      game.RunUntil([] { return static_cast<bool>(ButtonSaying(TextId::Open)); }, kPatience);
             })},
      {"UIDailyLogin", Seasoned(), DailyOffered, true},
      {"UISetting", Seasoned(), TapForPanel("Settings", "UISetting")},
      {"UILanguage", Seasoned(), Panel("UILanguage", FromSettings(TextId::Language))},
      {"UIHelp", Seasoned(), Panel("UIHelp", FromSettings(TextId::Help))},
      {"UIRateUs", Seasoned(), TapForPanel("Rate", "UIRateUs")},
      {"UIPaused", Seasoned(), Panel("UIPaused", Paused)},
      {"UIBoosterBuy", Seasoned(),
       Panel("UIBoosterBuy", [](HeadlessGame& game) { return InLevel(game) && TapNamed(game, "Boost0"); })},
      {"UIComplete", Seasoned(), Panel("UIComplete", Won)},
      {"UIFailed", Seasoned(), Panel("UIFailed", GaveUp)},
      {"UIAddMovesAndBoosters", SaveAtLevel(5), Lost},
      {"UIWinMovesWheel", SaveAtLevel(5),
       Panel("UIWinMovesWheel",
             [](HeadlessGame& game) {
               // After Lost, UIAddMovesAndBoosters is known to be on top, which the direct call
               // below needs.
               if (!Lost(game)) return false;
               // Its button stays shut: a spin would skip the cost of a life.
               UIManager::Instance().TopPanel()->GetObject().Get<UIAddMovesAndBoosters>().OnButtonWinMovesTaped();
               return true;
             })},
  };
  // Some of these walks are the same as above. Here they run with standIns on and the adverts
  // loaded, so the same panels are pictured with adverts at hand.
  const std::vector<Shot> adverts{
      Advert("Menu-adverts", "", [](HeadlessGame& game) { return Settled(game) && TopPanel().empty(); }),
      Advert("UIMoreGames", "UIMoreGames", [](HeadlessGame& game) { return TapNamed(game, "MoreGames"); }),
      Advert("UIBigAd", "UIBigAd",
             [](HeadlessGame& game) {
               game.SendHostMessage("NotifyShowOurBigAd");
               return true;
             }),
      Advert("UIBigAd-exit", "UIBigAd", FromSettings(TextId::Exit)),
      Advert("UIPaused-side", "UIPaused", Paused),
      Advert("UIComplete-more", "UIComplete", Won),
      Advert("UIFailed-big", "UIFailed", GaveUp),
  };
  shots.insert(shots.end(), panels.begin(), panels.end());
  shots.insert(shots.end(), adverts.begin(), adverts.end());
  return shots;
}

int LanguageColumn(std::string_view code) {
  // The result is the code's place in the list, so the third code gives 2. The first entry is
  // refused just like an unknown code, so the result is never 0.
  const auto found = std::ranges::find(kLanguageCodes, code);
  if (found == kLanguageCodes.begin() || found == kLanguageCodes.end()) {
    throw std::invalid_argument('"' + std::string(code) + "\" is not a language of the texts");
  }
  return static_cast<int>(found - kLanguageCodes.begin());
}

}  // namespace

Report TakeShots(const std::filesystem::path& folder, std::string_view language) {
  // Comes first, so that a wrong code throws before a folder is made.
  const int column = LanguageColumn(language);
  std::filesystem::create_directories(folder);
  int pictures = 0;
  int missingGlyphs = 0;
  int overflows = 0;
  int errors = 0;
  bool reachedAll = true;
  for (Shot& shot : Shots()) {
    // Not the first start, at which the device's language would be taken instead.
    shot.save.insert({{"lang", column}, {"start_times", 1}});
    // The game lives for one turn of the loop, so its error count and log belong to this picture
    // alone.
    HeadlessGame game({.run = {.developerKeys = true},
                       .save = shot.save,
                       .language = std::string(language),
                       .standIns = shot.standIns});
    game.Step();
    if (!shot.reach(game)) {
      std::cerr << shot.name << ": not reached; " << (TopPanel().empty() ? Scene::Name() : TopPanel())
                << " shows instead\n";
      // The run goes on, so that it names every picture that cannot be reached, not just the
      // first. This one adds nothing to the counts.
      reachedAll = false;
      continue;
    }
    const DrawList& frame = game.Draw();
    missingGlyphs += frame.missingGlyphs;
    overflows += static_cast<int>(frame.overflowingTexts.size());
    for (const std::string& text : frame.overflowingTexts) std::cerr << shot.name << ": too long: " << text << '\n';
    if (frame.missingGlyphs > 0) std::cerr << shot.name << ": " << frame.missingGlyphs << " missing glyphs\n";
    game.Photograph(folder / (shot.name + ".png"));
    ++pictures;
    // Read after the drawing and the photograph, so that errors raised by these count too.
    errors += game.ErrorCount();
    if (game.ErrorCount() > 0) {
      for (const std::string& line : game.system.log) std::cerr << shot.name << ": " << line << '\n';
    }
  }
  Report report;
  report.Add("pictures", pictures).Add("missing_glyphs", missingGlyphs).Add("overflows", overflows);
  // Errors and unreached pictures have no field of their own in the line; they show in the failure
  // and on standard error.
  report.FailIf(!reachedAll || errors > 0 || missingGlyphs > 0 || overflows > 0);
  return report;
}

}  // namespace playtest
