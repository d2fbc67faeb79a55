#include "tools/sounds/Clips.h"

#include <cmath>

#include "tools/sounds/Band.h"
#include "tools/sounds/Effects.h"
#include "tools/sounds/Filters.h"
#include "tools/sounds/Loudness.h"

namespace sounds {
namespace {

constexpr double kMusicLoudness = -16;  // the game plays it at half volume, 6 dB lower

// Without the end of its ring, which nobody would hear.
Signal Trimmed(Signal signal) {
  constexpr float kInaudibleShare = 0.003f;
  const float inaudible = Peak(signal) * kInaudibleShare;
  while (std::abs(signal.back()) < inaudible) signal.pop_back();
  return Faded(std::move(signal), 0.0003, 0.03);
}

Recording Record(const Effect& effect) {
  constexpr double kLowestHertz = 45;
  return Normalised({{Trimmed(HighPassed(Reverberated(Layered(effect.layers), effect.room), kLowestHertz))}},
                    effect.loudness);
}

// The band plays next to nothing above 10 kHz, so half the rate costs little and halves the file.
Recording RecordMusic() {
  const auto [left, right] = Perform(Score());
  return Normalised({{LoopAtHalfRate(left), LoopAtHalfRate(right)}, kRate / 2}, kMusicLoudness);
}

}  // namespace

std::map<std::string, Recording> MakeClips() {
  std::map<std::string, Recording> clips;
  clips["music"] = RecordMusic();
  clips["balls_move"] = Normalised({{Rolling()}}, kFaint);
  for (const auto& effects : {LevelEffects(), ScreenEffects()}) {
    for (const Effect& effect : effects) clips[effect.name] = Record(effect);
  }
  return clips;
}

}  // namespace sounds
