/*
 * Composes the sounds of play out of instrument notes and gestures. LevelEffects returns recipes
 * whose layers are already rendered but not yet mixed; Record in Clips.cpp layers them, adds the
 * room, trims the end and sets the loudness. Rolling is different: it returns a finished loop with
 * its own reverberation, and only its loudness is set afterwards, since fading its ends would
 * break the loop.
 */
#include <cmath>

#include "tools/sounds/Dice.h"
#include "tools/sounds/Effects.h"
#include "tools/sounds/Filters.h"
#include "tools/sounds/Gestures.h"
#include "tools/sounds/Notation.h"

namespace sounds {

// Each layer has its start in seconds, its gain and its signal. Gains count only against the other
// layers of the same effect, because the whole is brought to the effect's loudness later: doubling
// them all changes nothing. Starts and gaps are tied together. In the opening call the horn plays
// at 0.25, 0.38 and 0.51 s, and its chord at 0.64 keeps the step of 0.13, so a new gap needs a new
// start for the chord and the drum. Names become keys in the map of clips, where a repeated name
// would replace the earlier clip.
std::vector<Effect> LevelEffects() {
  // clang-format off
  return {
      // A call to arms over a sweep of the harp.
      {"start_of_game", kClear, kHall, {
          {0,    0.5, Run(Harp, "G3 B3 D4 G4 B4 D5", 0.045, 0.9)},
          {0.25, 0.6, Run(Horn, "D4 G4 A4", 0.13, 0.08)},
          {0.64, 0.5, Run(Horn, "B4 D5", 0, 0.4)},
          {0.64, 0.6, Run(Drum, "G2", 0, 0.4)}}},

      // The shooter: a round puff, a heavier one, a swap, and a flame catching.
      {"throw_ball", kSoft, kClose, {
          {0, 1,    Struck(Glide(Hertz("D5"), Hertz("G2"), 0.13), 0.003)},
          {0, 0.22, Whoosh(700, 2400, 0.14, 0.25)}}},
      {"remove_one", kClear, kOpen, {
          {0,    1,    Struck(Glide(Hertz("G6"), Hertz("G3"), 0.26), 0.003)},
          {0,    0.7,  Run(Drum, "D3", 0, 0.18)},
          {0.01, 0.25, Whoosh(3200, 900, 0.26, 0.2)}}},
      {"sound_move", kFaint, kClose, {
          {0,    0.15, Whoosh(900, 2000, 0.12, 0.5)},
          {0.01, 1,    Run(Bubble, "D5 A5", 0.06, 0.07)}}},
      {"bonus_fire_ball", kClear, kOpen, {
          {0,    0.8, Whoosh(180, 1100, 0.6, 0.3)},
          {0,    0.5, Whistle("G2", "G4", 0.45)},
          {0.12, 0.6, Sprinkle(Wood, "G6 B6 E7 A7", 14, 0.5, 0.015)}}},

      // A shot lands: one glassy click. A gap closes: a heavier clack that runs down the chain.
      {"ball_collision_with_line", kFaint, kClose, {
          {0, 1,   Run(Glass, "G6", 0, 0.06)},
          {0, 0.8, Run(Wood, "D5", 0, 0.06)},
          {0, 0.2, Burst(3500, 2500, 0.012)}}},
      {"collision_in_line", kSoft, kClose, {
          {0,    1,    Run(Wood, "G4", 0, 0.12)},
          {0,    0.7,  Run(Glass, "D6", 0, 0.09)},
          {0.04, 0.45, Run(Glass, "E6", 0, 0.06)},
          {0.08, 0.25, Run(Glass, "B5 A6", 0.04, 0.05)}}},
      // A match: three pops and a chime.
      {"delete_ball", kClear, kOpen, {
          {0,    1,    Run(Bubble, "G4 B4 D5", 0.045, 0.09)},
          {0,    0.15, Burst(2400, 1200, 0.05)},
          {0.06, 0.35, Run(Celesta, "D6 G6", 0.05, 0.35)}}},

      // Special balls.
      {"ice_break", kSoft, kOpen, {
          {0,    0.6, Burst(5000, 2200, 0.08)},
          {0,    0.6, Run(Wood, "A5", 0, 0.04)},
          {0.01, 0.7, Sprinkle(Glass, "B6 D7 E7 G7 A7 B7", 11, 0.26, 0.12)}}},
      {"web_break", kSoft, kClose, {
          {0,    0.3, Whoosh(1200, 3600, 0.11, 0.8)},
          {0,    0.5, Sprinkle(Wood, "E6 A6 D7", 7, 0.1, 0.012)},
          {0.09, 0.8, Run(Harp, "E5 B4 E4", 0.03, 0.18)}}},
      {"unlock", kClear, kOpen, {
          {0,    0.7, Run(Coin, "A6 E6", 0.07, 0.04)},
          {0.07, 0.9, Run(Wood, "E4", 0, 0.09)},
          {0.15, 0.6, Run(Bell, "A5 E6", 0.09, 0.6)}}},
      {"save_bird", kClear, kOpen, {
          {0,    0.6, Whistle("B6", "G7", 0.07)},
          {0.1,  0.6, Whistle("D7", "A7", 0.07)},
          {0.21, 0.5, Whistle("B7", "B6", 0.09)},
          {0.31, 0.6, Whistle("A6", "G7", 0.15)},
          {0,    0.3, Whoosh(500, 900, 0.08, 0.3)},
          {0.11, 0.2, Whoosh(600, 1000, 0.08, 0.3)},
          {0,    0.5, Run(Harp, "G5 B5 D6", 0.1, 0.5)}}},
      {"bomb", kClear, kOpen, {
          {0,    1,    Run(Drum, "E2", 0, 0.5)},
          {0,    0.9,  Burst(700, 110, 0.6)},
          {0.06, 0.18, Sprinkle(Wood, "E5 A5 D6 G6", 9, 0.4, 0.025)}}},

      // Bonuses: a blast with glitter in it, a rainbow, a chest of coins, a find, and time bending.
      {"bonus_Set_of_destroyBall", kProud, kHall, {
          {0,    1,    Run(Drum, "G2", 0, 0.7)},
          {0,    0.8,  Burst(1800, 140, 0.8)},
          {0.02, 0.25, Run(Bell, "G4 D5", 0, 0.8)},
          {0.1,  0.15, Sparkle(0.5)}}},
      {"bonus_Destroy_color", kProud, kHall, {
          {0,    0.7,  Run(Drum, "D3", 0, 0.25)},
          {0,    0.6,  Run(Celesta, "G4 B4 D5 E5 G5 A5 B5 D6 E6 G6", 0.035, 0.5)},
          {0,    0.12, Whoosh(800, 6000, 0.5, 0.6)},
          {0.35, 0.25, Sparkle(0.4)}}},
      {"hit_chest", kClear, kOpen, {
          {0,    1,   Run(Wood, "G3 D4", 0.015, 0.16)},
          {0.05, 0.5, Sprinkle(Coin, "G6 B6 D7 E7", 8, 0.36, 0.22)},
          {0.05, 0.4, Run(Bell, "G5", 0, 0.6)}}},
      {"get_bonus", kClear, kOpen, {
          {0,    1,   Run(Marimba, "D5 G5 B5", 0.055, 0.3)},
          {0.17, 0.8, Run(Bell, "E6", 0, 0.55)}}},
      {"bonus_change_speed", kClear, kHall, {
          {0,    0.5,  Whistle("D6", "D4", 0.6)},
          {0,    0.3,  Whistle("A6", "A4", 0.6)},
          {0,    0.15, Whoosh(3500, 400, 0.65, 0.3)},
          {0.05, 0.5,  Run(Wood, "A5 E5 A5 E5", 0.14, 0.06)}}},
  };
  // clang-format on
}

Signal Rolling() {
  constexpr double kSeconds = 3;
  constexpr int kRumbles = 24;
  constexpr int kClicks = 66;
  // The fixed seed makes the loop the same every time, as long as the draws below keep their
  // order.
  Dice dice(1);
  Signal roll;
  for (int i = 0; i < kRumbles; ++i) {
    const double hertz = dice.Between(190, 420);
    // A rumble starts every 0.125 s and lasts 0.5 s, so four overlap, each swelling to the middle
    // and sinking again. This keeps the noise going without gaps. The last one starts at 2.875 s
    // and so runs past the 3 s of the loop.
    Mix(roll, Whoosh(hertz, hertz, 4 * kSeconds / kRumbles, 0.5), i * kSeconds / kRumbles, 0.3);
  }
  const std::vector<std::string> notes = Words("G5 A5 B5 D6 E6 G6");
  for (int i = 0; i < kClicks; ++i) {
    // Rounding gives the first and last notes half the chance of the others. As both are a G, the
    // five note names come out equally likely.
    const double hertz = Hertz(notes[std::lround(dice.Between(0, notes.size() - 1))]);
    // Each click has a slot of about 0.045 s and strays within 0.9 of it, which sounds irregular
    // but leaves no long silence and no click starting after 3 s.
    const double at = (i + dice.Between(0, 0.9)) * kSeconds / kClicks;
    Mix(roll, Glass(hertz, 0.035), at, dice.Between(0.1, 0.45));
  }
  // The reverberation comes before Looped, so that its tail, and that of the last rumble, are
  // there when the ends are joined. Done afterwards, it would leave the start of the loop dry and
  // a tail beyond its end.
  return Looped(Reverberated(HighPassed(std::move(roll), 80), kClose), Samples(kSeconds));
}

}  // namespace sounds
