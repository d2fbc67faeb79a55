#pragma once

#include <map>
#include <string>

#include "tools/sounds/Recording.h"

namespace sounds {

// Every clip of the game, by name. The same every time.
std::map<std::string, Recording> MakeClips();

}  // namespace sounds
