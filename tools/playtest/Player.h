#pragma once

#include <cstdint>

#include "app/HeadlessGame.h"
#include "engine/math/Rng.h"

class ControlOfPl;

namespace playtest {

enum class Skill {
  Skilled,  // aims exactly, leads its target and swaps
  Casual,   // picks the same kind of target, but misses a little and takes its time
  Random,   // fires anywhere
  Idle,     // only dismisses lessons
};

// Plays a level. It reads the chains, but acts through the pointer alone.
class Player {
 public:
  Player(Skill skill, std::uint64_t seed) : skill_(skill), rng_(seed) {}

  // Does what it would do now, if anything. That takes effect in the next frame, which the caller runs.
  void Act(HeadlessGame& game);

 private:
  bool IsReady(const ControlOfPl& controller) const;
  void Shoot(HeadlessGame& game, const ControlOfPl& controller);
  void Tap(HeadlessGame& game, Vec2 worldPoint, double pauseSeconds);
  float Miss();

  Skill skill_;
  Rng rng_;
  double nextAction_ = 0;
  double lastShot_ = 0;
  bool hasSwapped_ = false;
};

}  // namespace playtest
