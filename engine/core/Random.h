#pragma once

// The run's random numbers, from its seed. Looks alone (particles, shakes) draw from Cosmetic, so that changing
// one never changes a game.
class Rng;

namespace Random {

// From `min` up to, but not including, `end`.
int Range(int min, int end);
Rng& Cosmetic();

}  // namespace Random
