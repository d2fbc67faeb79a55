#pragma once

#include <array>
#include <span>

#include "tools/sounds/Score.h"

namespace sounds {

// Plays the sections in a hall, as a loop: the left channel and the right.
std::array<Signal, 2> Perform(std::span<const Section> sections);

}  // namespace sounds
