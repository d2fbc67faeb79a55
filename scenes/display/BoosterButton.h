#pragma once

#include "ui/boosters/BooterItemImages.h"

// A booster's button in a level, 60 across. It is named after its type: "Boost0".
Object& BuildBoosterButton(Object& parent, BoosterType type, Vec2 at);

// The large icons, for a panel.
BooterItemImages& AddBoosterIcons(Object& parent, Vec2 at, float side);
