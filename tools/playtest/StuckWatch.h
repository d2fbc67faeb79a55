#pragma once

namespace playtest {

// Notices a game that has stopped going anywhere: a level that neither a win nor the continue panel ends within a
// quarter of an hour of unfrozen time, or a game that is frozen with no panel or lesson to be seen.
class StuckWatch {
 public:
  // Call it after every frame.
  bool IsStuck();
  // Of the level in play, with the game not frozen.
  double PlayedSeconds() const { return played_; }

 private:
  double played_ = 0;
  double undecided_ = 0;
  double frozenBlind_ = 0;
};

}  // namespace playtest
