/*
 * Registers the first content and destroys the object of a later one.
 */
#include "gameplay/path/LevelContent.h"

#include "engine/core/Object.h"

void LevelContent::Awake() {
  if (Instance()) {
    Destroy(GetObject());
  } else {
    _instance = this;
  }
}
