#pragma once

#include <optional>
#include <vector>

#include "gameplay/chain/MainStart.h"

class ControlOfPl;

namespace playtest {

struct Aim {
  float degrees = 0;
  float worth = 0;  // 0 for a ball thrown away
};

// Judges the shots that are open at one moment, as a good player would: it leads the rolling balls, sees what is in
// the way, and prefers matches that set off more, that rescue something, or that are near the hole.
class Marksman {
 public:
  explicit Marksman(const ControlOfPl& controller);

  Aim BestAim(const BallControl& ball) const;

 private:
  // A chain ball where a shot fired now would meet it.
  struct Sighting {
    const MainStart* chain;
    int index;
    Vec2 position;
    Vec2 forward;
  };
  // The first thing in one direction. Without a chain, nothing but perhaps the chest.
  struct Line {
    float degrees;
    const MainStart* chain = nullptr;
    int hit = 0;
    int inFront = 0;  // the ball that would stand in front of the shot
    float distance = 0;
    bool hitsChest = false;
  };

  void Sight(const MainStart& chain);
  Line Trace(float degrees) const;
  static float Worth(const Line& line, const BallControl& ball);
  static float InsertionWorth(const Line& line, const BallControl& ball);

  Vec2 shooter_;
  float diameter_ = 0;
  std::optional<Vec2> chest_;
  std::vector<Sighting> sightings_;
  std::vector<Line> lines_;
};

}  // namespace playtest
