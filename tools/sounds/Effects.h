#pragma once

#include <string>
#include <vector>

#include "tools/sounds/Reverb.h"

// Every effect keeps to the notes G, A, B, D and E, which agree with the music wherever it has got to.
namespace sounds {

// How loud a clip is made, in the units of Loudness(). The more often it is heard, the softer.
inline constexpr double kFaint = -26;
inline constexpr double kSoft = -23;
inline constexpr double kClear = -20;
inline constexpr double kProud = -17;

inline constexpr Room kClose{0.25, 0.1};
inline constexpr Room kOpen{0.7, 0.18};
inline constexpr Room kHall{1.3, 0.25};

struct Effect {
  std::string name;
  double loudness;
  Room room;
  std::vector<Layer> layers;
};

// The shooter, the chain and the bonuses.
std::vector<Effect> LevelEffects();
// Panels, rewards and fanfares.
std::vector<Effect> ScreenEffects();

// Glass balls rolling in a stone groove: a loop.
Signal Rolling();

}  // namespace sounds
