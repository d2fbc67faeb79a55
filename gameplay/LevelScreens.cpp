/*
 * Hands out the connected screens, or throws when there are none.
 */
#include "gameplay/LevelScreens.h"

#include <stdexcept>

LevelScreens& LevelScreens::Get() {
  if (*connected_ == nullptr) throw std::logic_error("the level has no screens");
  return **connected_;
}
