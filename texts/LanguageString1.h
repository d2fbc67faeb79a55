#pragma once

#include "texts/TextGrids.h"

// The second text grid: ids 251 to 470, each in row id - 250.
class LanguageString1 {
 public:
  static const TextGrid langStrings;
};
