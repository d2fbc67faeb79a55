/*
 * Builds short figures by mixing instrument notes at chosen times, or by shaping Air and Glide
 * with an envelope. Chance comes from a Dice seeded inside Sprinkle, so the same arguments always
 * give the same sound.
 */
#include "tools/sounds/Gestures.h"

#include <cmath>

#include "tools/sounds/Dice.h"
#include "tools/sounds/Notation.h"

namespace sounds {

Signal Run(Instrument instrument, std::string_view notes, double gap, double seconds) {
  Signal run;
  int played = 0;
  for (const std::string& note : Words(notes)) Mix(run, instrument(Hertz(note), seconds), gap * played++);
  return run;
}

Signal Sprinkle(Instrument instrument, std::string_view notes, int count, double span, double seconds) {
  const std::vector<std::string> choice = Words(notes);
  // Seeded by the count, so two showers of equal count share their rhythm.
  Dice dice(count);
  Signal shower;
  for (int i = 0; i < count; ++i) {
    const std::string& note = choice[std::lround(dice.Between(0, choice.size() - 1))];
    // Each note strays at most 0.7 of its slot, so the notes stay in order and start within the
    // span. Halfway through, the fading factor is 1 - 0.75 * 0.5 = 0.625.
    const double share = (i + dice.Between(0, 0.7)) / count;
    Mix(shower, instrument(Hertz(note), seconds), share * span, dice.Between(0.6, 1) * (1 - 0.75 * share));
  }
  return shower;
}

Signal Sparkle(double span) {
  constexpr int kBellsPerSecond = 24;
  return Sprinkle(Celesta, "G6 B6 D7 E7 G7 A7 B7", std::lround(span * kBellsPerSecond), span, 0.25);
}

Signal Whoosh(double fromHertz, double toHertz, double seconds, double crestAt) {
  return Swelled(Air(fromHertz, toHertz, seconds, 2.5), crestAt);
}

Signal Burst(double fromHertz, double toHertz, double seconds) {
  return Struck(Air(fromHertz, toHertz, seconds), 0.002);
}

Signal Whistle(std::string_view from, std::string_view to, double seconds) {
  return Swelled(Glide(Hertz(from), Hertz(to), seconds), 0.5);
}

}  // namespace sounds
