#pragma once

#include <filesystem>
#include <glm/vec2.hpp>
#include <iosfwd>
#include <variant>

#include "engine/core/Runtime.h"
#include "engine/draw/Screen.h"

// What the command line asks for.
struct Options {
  std::filesystem::path dataFolder;
  glm::ivec2 windowSize{kScreenSize};
  RunOptions run;
};

// The options; or the exit status, once the help or a complaint with the usage has been written.
std::variant<Options, int> ParseOptions(int argc, const char* const* argv, std::ostream& out, std::ostream& errors);
