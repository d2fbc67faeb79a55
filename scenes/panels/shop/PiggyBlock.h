#pragma once

#include <array>

#include "ui/piggy/PiggyBankContent.h"

// The piggy's row on the panel of a won level. `at` and the places that its coins start from are in the parent's frame.
PiggyBankContent& BuildPiggyBlock(Object& parent, Vec2 at,
                                  const std::array<Vec2, PiggyBankContent::kCoins>& starPlaces);
