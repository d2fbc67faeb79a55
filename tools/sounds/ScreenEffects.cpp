#include "tools/sounds/Effects.h"
#include "tools/sounds/Gestures.h"

namespace sounds {
namespace {

// A star is stamped on the result. Each of the three is higher and glitters longer than the last.
Effect PassStar(int star, std::string_view notes) {
  return {
      "pass_star" + std::to_string(star),
      kClear + star - 1,
      kHall,
      {{0, 0.8, Run(Drum, "G3", 0, 0.16)}, {0, 0.7, Run(Bell, notes, 0.04, 0.8)}, {0.08, 0.16, Sparkle(0.17 * star)}}};
}

// A star drops into the chest on the home screen.
Effect CollectStar(int star, std::string_view note) {
  return {"star_chest_collect_" + std::to_string(star),
          kSoft,
          kOpen,
          {{0, 0.6, Run(Bubble, "G4", 0, 0.06)}, {0.02, 1, Run(Celesta, note, 0, 0.5)}}};
}

}  // namespace

std::vector<Effect> ScreenEffects() {
  // clang-format off
  return {
      {"button_taped", kFaint, kClose, {
          {0, 1,   Run(Marimba, "D5", 0, 0.11)},
          {0, 0.4, Run(Bubble, "D5", 0, 0.04)}}},
      {"dailog_enter", kFaint, kOpen, {
          {0,    0.3, Whoosh(450, 1800, 0.2, 0.6)},
          {0.07, 1,   Run(Harp, "G4 D5", 0.06, 0.25)}}},
      {"dailog_exit", kFaint, kOpen, {
          {0,    0.3, Whoosh(1600, 400, 0.18, 0.3)},
          {0.02, 1,   Run(Harp, "B4 G4", 0.06, 0.2)}}},
      {"tips", kSoft, kOpen, {
          {0, 1, Run(Marimba, "E5 A5", 0.11, 0.4)}}},
      // The bell over a shop's door.
      {"coins_shop_open", kSoft, kOpen, {
          {0,    1,   Run(Bell, "E6 B5", 0.07, 0.3)},
          {0.14, 0.7, Run(Bell, "E6 G6", 0.08, 0.7)}}},

      // Coins and gems.
      {"spend_coins", kSoft, kOpen, {
          {0,    0.8, Run(Coin, "E7 D7 B6 G6", 0.055, 0.2)},
          {0.22, 0.7, Run(Wood, "G4", 0, 0.09)}}},
      {"gold_coin_collect", kFaint, kClose, {
          {0,     0.6, Run(Coin, "G6", 0, 0.08)},
          {0.035, 1,   Run(Coin, "D7", 0, 0.22)}}},
      {"piggy_add_gems", kSoft, kOpen, {
          {0,    0.7, Run(Glass, "A6 E7", 0.05, 0.14)},
          {0.08, 1,   Run(Bubble, "A3 E4", 0.07, 0.13)}}},

      // A chest falls and bounces, in time with its animation; its lid lets out a prize.
      {"chest_land", kClear, kOpen, {
          {0,    0.1, Whoosh(1500, 400, 0.18, 0.8)},
          {0.16, 1,   Run(Drum, "G2", 0, 0.3)},
          {0.16, 0.8, Run(Wood, "G3", 0, 0.18)},
          {0.19, 0.2, Sprinkle(Coin, "G6 A6 D7", 5, 0.25, 0.12)},
          {0.62, 0.5, Run(Wood, "A3", 0, 0.12)}}},
      {"chest_open", kClear, kHall, {
          {0,    0.9, Run(Wood, "D4", 0, 0.09)},
          {0.03, 0.6, Run(Harp, "D5 E5 G5 B5 D6", 0.035, 0.55)},
          {0.17, 0.25, Sparkle(0.3)}}},

      // Stars.
      {"level_star_show", kSoft, kOpen, {
          {0,    0.5, Whistle("D5", "D6", 0.12)},
          {0.09, 0.8, Run(Glass, "E6", 0, 0.3)}}},
      {"star_xp", kClear, kHall, {
          {0,    1,   Run(Celesta, "B5 D6 A6", 0.07, 0.6)},
          {0.16, 0.2, Sparkle(0.25)}}},
      PassStar(1, "D5 G5"),
      PassStar(2, "G5 B5"),
      PassStar(3, "B5 D6 G6"),
      CollectStar(1, "G5"),
      CollectStar(2, "B5"),
      CollectStar(3, "D6"),

      // Fanfares. The one for a win is over its peak before the first star is stamped.
      {"successful", kClear, kHall, {
          {0,    0.8, Run(Marimba, "G4 B4 D5 E5", 0.075, 0.35)},
          {0.3,  0.5, Run(Bell, "G5 B5 D6", 0.012, 1)},
          {0.3,  0.3, Run(Flute, "G5", 0, 0.35)},
          {0.35, 0.15, Sparkle(0.5)}}},
      {"win", kProud, kHall, {
          {0,    0.8,  Run(Horn, "D4 G4 B4", 0.11, 0.07)},
          {0,    0.3,  Run(Harp, "G4 A4 B4 D5 E5 G5 A5 B5", 0.04, 0.8)},
          {0.33, 0.45, Run(Horn, "G3 G4 B4 D5", 0, 0.75)},
          {0.33, 0.35, Run(Flute, "G5", 0, 0.9)},
          {0.33, 1,    Run(Drum, "G2", 0, 0.5)},
          {0.33, 0.25, Run(Strings, "G3 D4 B4", 0, 1.1)},
          {0.33, 0.12, Burst(6000, 4500, 1.2)},
          {0.4,  0.2,  Sparkle(1)}}},
      // A sigh, not a scolding.
      {"lose", kClear, kHall, {
          {0,    0.7, Run(Clarinet, "B4 A4 G4", 0.26, 0.2)},
          {0.78, 0.7, Run(Clarinet, "E4", 0, 0.65)},
          {0.78, 0.5, Run(Harp, "B3 G3 E3", 0.08, 1.3)},
          {0.94, 0.6, Run(Bass, "E2", 0, 1.2)}}},
  };
  // clang-format on
}

}  // namespace sounds
