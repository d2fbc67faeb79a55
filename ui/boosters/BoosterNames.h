#pragma once

#include <string>

#include "foundation/player/BoosterType.h"
#include "texts/TextId.h"

// What the player calls a booster.
constexpr TextId BoosterName(BoosterType type) {
  return static_cast<TextId>(static_cast<int>(TextId::ColorfulBall) + static_cast<int>(type));
}

// What the host's reports call it.
inline std::string BoosterReportName(BoosterType type) { return "tool" + std::to_string(static_cast<int>(type)); }
