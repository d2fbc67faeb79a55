/*
 * Serves the run's two number streams, both derived from its seed on first use.
 */
#include "engine/core/Random.h"

#include "engine/core/RunStatic.h"
#include "engine/core/Runtime.h"
#include "engine/math/Rng.h"

namespace {
// The order of the members matters: cosmetic is seeded with the first number that game draws.
struct Streams {
  Rng game{Runtime::Current().Options().seed};
  Rng cosmetic{game.Next()};
};
RunStatic<Streams> streams;
}  // namespace

int Random::Range(int min, int end) { return streams->game.Range(min, end); }

Rng& Random::Cosmetic() { return streams->cosmetic; }
