#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "foundation/level/LevelFields.h"

// A level file that is missing or cannot be read.
class LevelFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The level's number as resource names have it: "007".
std::string LevelDigits(int level);

// Reads a level file's text. What it leaves out either has a default or carries over from `previous`. Throws a
// LevelFileError that names the faulty element.
LevelFields ParseLevelFile(std::string_view xml, const LevelFields& previous = {});
